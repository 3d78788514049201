#pragma once
// The program's help: short HTML pages built into the program, one per
// window, shown at a window's help topic (F1 in that window) or at the
// contents (Help > Help).

#include <QWidget>

class QTextBrowser;

namespace cambrel {

class HelpWindow : public QWidget {
 public:
  HelpWindow();

  // 0 shows the contents.
  void ShowTopic(int topic);
  int CurrentTopic() const { return topic_; }
  QTextBrowser* Browser() const { return browser_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTextBrowser* browser_;
  int topic_ = -1;
};

}  // namespace cambrel
