#pragma once
// The program's help: short HTML pages built into the program, one per
// window, shown at a window's help topic (F1 in that window) or at the
// contents (Help > Help).

#include <QWidget>
#include <functional>

class QTextBrowser;

namespace cambrel {

class HelpWindow : public QWidget {
 public:
  HelpWindow();

  // 0 shows the contents.
  void ShowTopic(int topic);
  int CurrentTopic() const { return topic_; }
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  int topic_ = -1;
};

// F1 in any window of the program asks for help at that window's topic (its
// "HelpContext" property), or at the topic of the nearest widget around the
// focus that has one of its own.
class HelpKeyFilter : public QObject {
 public:
  explicit HelpKeyFilter(std::function<void(int topic)> showTopic);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(int)> showTopic_;
};

}  // namespace cambrel
