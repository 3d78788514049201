#pragma once
// The application object. An exception that leaves an event handler ends up
// here and is shown to the user through the prompts, after which the program
// goes on; it also holds the cursors drawn at start.

#include <QApplication>
#include <QCursor>

namespace cambrel {

class Prompter;

class CambrelApplication : public QApplication {
 public:
  CambrelApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  void SetPrompter(Prompter* prompter) { prompter_ = prompter; }
  const QCursor& HairCross() const { return hairCross_; }

  // Shows an exception's text; used by notify and by the start-up.
  void ShowException(const char* what);

 private:
  Prompter* prompter_ = nullptr;
  QCursor hairCross_;
};

}  // namespace cambrel
