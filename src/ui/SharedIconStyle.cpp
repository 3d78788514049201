#include "ui/SharedIconStyle.h"

#include <QGuiApplication>

namespace cambrel {

QIcon SharedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  // With options the icon may depend on them (their direction, their state).
  if (option) return QProxyStyle::standardIcon(icon, option, widget);
  // Without them it depends on the application's direction only.
  const auto key = std::make_pair(icon, QGuiApplication::layoutDirection());
  auto it = icons_.find(key);
  if (it == icons_.end()) it = icons_.emplace(key, QProxyStyle::standardIcon(icon, option, widget)).first;
  return it->second;
}

}  // namespace cambrel
