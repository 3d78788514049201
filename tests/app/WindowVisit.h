#pragma once
// A main-window command run as the user runs it: each modal window it opens
// is handled, once it is the active one, by the steps of the visit (a button
// clicked or a menu item triggered, by the widget's name, Escape pressed, the
// close box clicked). A
// window the steps do not leave is closed after a while, so that a fault
// fails the test instead of hanging it.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cambrel::test {

// The widget names of the two ways out that are no widget.
inline constexpr const char* EscapeKey = "(Escape)";
inline constexpr const char* CloseBox = "(close box)";

struct Step {
  const char* form;    // the window's object name
  const char* widget;  // a button or menu item of it, EscapeKey or CloseBox
};

class Visit {
 public:
  explicit Visit(std::vector<Step> steps) : steps_(std::move(steps)) {}

  // Runs the command; true when every step was taken and no window had to
  // be closed for the steps.
  bool Run(const std::function<void()>& command) {
    polls_ = 0;
    Poll();
    command();
    return next_ == steps_.size() && stuckIn_.empty();
  }
  // Where the visit stopped, for a failure's message.
  std::string Where() const {
    std::string where = next_ < steps_.size() ? std::string(steps_[next_].form) + "." + steps_[next_].widget : "done";
    return stuckIn_.empty() ? where : where + ", closed " + stuckIn_;
  }

 private:
  static constexpr int MaxPolls = 400;  // of 5 ms each

  void Again() { QTimer::singleShot(5, &timers_, [this] { Poll(); }); }

  void Poll() {
    if (next_ >= steps_.size()) return;
    QWidget* active = QApplication::activeModalWidget();
    if (++polls_ > MaxPolls) {
      if (active) {
        stuckIn_ = active->objectName().toStdString();
        active->close();
      }
      if (polls_ < 2 * MaxPolls) Again();
      return;
    }
    if (!active || active->objectName() != QLatin1String(steps_[next_].form)) return Again();
    const Step step = steps_[next_++];
    // Polled again first: the step may open a window of its own.
    Again();
    const QString name = QLatin1String(step.widget);
    if (name == QLatin1String(EscapeKey)) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(active, &escape);
      return;
    }
    if (name == QLatin1String(CloseBox)) {
      active->close();
      return;
    }
    if (auto* button = active->findChild<QAbstractButton*>(name))
      button->click();
    else if (auto* action = active->findChild<QAction*>(name))
      action->trigger();
    else
      --next_;  // no such widget: the window is closed when the polls run out
  }

  std::vector<Step> steps_;
  QObject timers_;  // the polls end with the visit
  std::size_t next_ = 0;
  int polls_ = 0;
  std::string stuckIn_;
};

// Runs `show` (a modal showing, which returns when the window's loop ends)
// and, once the window named `name` is the active modal one, `look` on it;
// then hides it, which ends its loop without its own way out. True when the
// window was seen.
inline bool LookAtModalWindow(const QString& name, const std::function<void(QWidget*)>& look,
                              const std::function<void()>& show) {
  bool seen = false;
  QObject timers;  // no poll outlives the call
  std::function<void()> poll = [&] {
    QWidget* active = QApplication::activeModalWidget();
    if (!active || active->objectName() != name) {
      QTimer::singleShot(5, &timers, poll);
      return;
    }
    seen = true;
    look(active);
    active->hide();
  };
  QTimer::singleShot(0, &timers, poll);
  show();
  return seen;
}

inline std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += t + "\n";
  return all;
}

}  // namespace cambrel::test
