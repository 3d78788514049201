#pragma once
#include <QMainWindow>

namespace cambrel {

// The program's main window.
class CambrelMainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit CambrelMainWindow(QWidget* parent = nullptr);
};

}  // namespace cambrel
