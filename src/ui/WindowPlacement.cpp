#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "ui/core/WindowFit.h"

namespace cambrel {

namespace {

constexpr const char* FormSizeProperty = "FormSize";

ScreenRect RectOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

FrameMargins MarginsOf(const QWidget* window) {
  const QRect frame = window->frameGeometry(), client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

bool HasFrame(const QWidget* window) { return window->frameGeometry() != window->geometry(); }

// The frame the window manager puts around the window: known once the window
// has been shown, and until then taken to be that of another window shown
// before.
FrameMargins FrameOf(const QWidget* window) {
  if (HasFrame(window)) return MarginsOf(window);
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != window && other->isWindow() && HasFrame(other)) return MarginsOf(other);
  return {};
}

const QScreen* ScreenOf(const QWidget* window) {
  if (const QScreen* screen = window->screen()) return screen;
  return QGuiApplication::primaryScreen();
}

ScreenSize AskedSize(QWidget* window) {
  QSize asked = window->property(FormSizeProperty).toSize();
  if (!asked.isValid()) {
    // A dialog that never asked for a size takes the size its layout wants,
    // as it would have at its first showing.
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    asked = window->size();
  }
  return {asked.width(), asked.height()};
}

// What happens as the window shows. A dialog is centred on the window that
// opens it with what it shows then (one that fills its rows as it opens takes
// its size only then). And the window's frame becomes known: a window that
// then reaches beyond the available area is fitted again and moved onto it;
// the user may move it anywhere afterwards.
class ScreenKeeper : public QObject {
 public:
  explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("ScreenKeeper"));
    window->installEventFilter(this);
  }

  void CenterOnWhenShown(const QWidget* over) {
    over_ = over;
    centring_ = true;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || busy_) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Show) {
      if (centring_) {
        centring_ = false;
        if (QLayout* layout = window_->layout()) layout->activate();
        busy_ = true;
        CenterOn(window_, over_.data());
        busy_ = false;
      }
      framing_ = true;
      QTimer::singleShot(0, this, [this] { Keep(); });
    } else if (framing_ && (type == QEvent::Move || type == QEvent::Resize)) {
      Keep();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Keep() {
    const QScreen* screen = ScreenOf(window_);
    if (!framing_ || !screen || !window_->isVisible() || window_->isMaximized() || window_->isFullScreen()) return;
    if (HasFrame(window_)) framing_ = false;
    const QRect area = screen->availableGeometry();
    if (area.contains(window_->frameGeometry())) return;
    busy_ = true;
    const FrameMargins frame = FrameOf(window_);
    const ScreenSize fitted = FittedClientSize(AskedSize(window_), RectOf(area), frame);
    const QSize size = QSize(fitted.Width, fitted.Height).boundedTo(window_->size());
    window_->setMinimumSize(window_->minimumSize().boundedTo(size));
    window_->resize(size);
    const ScreenRect placed =
        CenteredFrame({size.width(), size.height()}, frame, RectOf(window_->frameGeometry()), RectOf(area));
    window_->move(placed.X, placed.Y);
    busy_ = false;
  }

  QWidget* window_;
  QPointer<const QWidget> over_;
  bool centring_ = false;  // centred on over_ as it shows next
  bool framing_ = false;   // shown, its frame not yet seen
  bool busy_ = false;
};

ScreenKeeper* KeeperOf(QWidget* window) {
  auto* keeper = window->findChild<ScreenKeeper*>(QStringLiteral("ScreenKeeper"), Qt::FindDirectChildrenOnly);
  return keeper ? keeper : new ScreenKeeper(window);
}

}  // namespace

void SetFormSize(QWidget* window, int width, int height) {
  window->setProperty(FormSizeProperty, QSize(width, height));
  window->resize(width, height);
}

void FitToScreen(QWidget* window) {
  const QScreen* screen = ScreenOf(window);
  if (!screen || window->isMaximized() || window->isFullScreen()) return;
  KeeperOf(window);
  const ScreenSize fitted = FittedClientSize(AskedSize(window), RectOf(screen->availableGeometry()), FrameOf(window));
  const QSize size(fitted.Width, fitted.Height);
  // The layout asks for no more than the window has.
  const QSize laidOut = window->layout() ? window->layout()->totalMinimumSize() : window->minimumSize();
  window->setMinimumSize(laidOut.boundedTo(size).boundedTo(window->maximumSize()));
  window->resize(size.boundedTo(window->maximumSize()));
}

void CenterOn(QWidget* window, const QWidget* over) {
  const bool onWindow = over && over->isVisible();
  const QScreen* screen = onWindow ? ScreenOf(over) : ScreenOf(window);
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const ScreenRect frame = CenteredFrame({window->width(), window->height()}, FrameOf(window),
                                         RectOf(onWindow ? over->frameGeometry() : area), RectOf(area));
  window->move(frame.X, frame.Y);
}

void CenterOnWhenShown(QWidget* window, const QWidget* over) { KeeperOf(window)->CenterOnWhenShown(over); }

}  // namespace cambrel
