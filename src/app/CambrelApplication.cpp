#include "app/CambrelApplication.h"

#include <QtDebug>
#include <exception>

#include "model/Prompts.h"
#include "ui/HairCross.h"
#include "ui/SharedIconStyle.h"

namespace cambrel {

CambrelApplication::CambrelApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Cambrel"));
  // The program ends when its main window closes, not when the last window
  // hides (the main window hides while a work window runs).
  setQuitOnLastWindowClosed(false);
  setStyle(new SharedIconStyle);
  hairCross_ = DrawHairCrossCursor();
}

void CambrelApplication::ShowException(const char* what) {
  if (prompter_)
    prompter_->Message(what, MessageKind::Error);
  else
    qWarning("%s", what);
}

bool CambrelApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("Unknown error");
  }
  return false;
}

}  // namespace cambrel
