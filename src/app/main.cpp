#include <QApplication>

#include "app/CambrelMainWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Cambrel");
  cambrel::CambrelMainWindow window;
  window.show();
  return QApplication::exec();
}
