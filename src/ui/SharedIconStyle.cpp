#include "ui/SharedIconStyle.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <functional>
#include <memory>

namespace cambrel {

namespace {

// An icon that asks the style for the real one when it is first needed; its
// copies (Qt clones an engine on a detach) share that one.
class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make) : state_(std::make_shared<State>(std::move(make))) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  struct State {
    explicit State(std::function<QIcon()> m) : make(std::move(m)) {}
    std::function<QIcon()> make;
    QIcon icon;
    bool made = false;
  };

  const QIcon& Icon() {
    if (!state_->made) {
      state_->icon = state_->make();
      state_->made = true;
      state_->make = nullptr;
    }
    return state_->icon;
  }

  std::shared_ptr<State> state_;
};

}  // namespace

QIcon SharedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  // With options the icon may depend on them (their direction, their state).
  if (option) return QProxyStyle::standardIcon(icon, option, widget);
  // Without them it depends on the application's direction only.
  const auto key = std::make_pair(icon, QGuiApplication::layoutDirection());
  auto it = icons_.find(key);
  if (it == icons_.end()) {
    // Made by the base style when the icon is first needed; one whose style
    // has gone by then stays empty.
    QPointer<const QStyle> base(baseStyle());
    auto make = [base, icon] { return base ? base->standardIcon(icon) : QIcon(); };
    it = icons_.emplace(key, QIcon(new DeferredIconEngine(make))).first;
  }
  return it->second;
}

}  // namespace cambrel
