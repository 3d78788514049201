#pragma once
// A window of the program that is not built yet: it exists from the start like
// every window, opens modally when its command runs, says what it will hold and
// closes again. Tag is what it leaves for its caller (0: closed normally).

#include <QDialog>

namespace cambrel {

class PlaceholderWindow : public QDialog {
 public:
  PlaceholderWindow(const char* objectName, const QString& caption, const QString& purpose, int helpContext);

  int Tag = 0;
};

}  // namespace cambrel
