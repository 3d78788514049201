/*
 * Gives the program's main window its title and starting size.
 */
#include "app/CambrelMainWindow.h"

namespace cambrel {

CambrelMainWindow::CambrelMainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle("Cambrel");
  resize(1024, 768);
}

}  // namespace cambrel
