#pragma once
// The program's widget style: the platform's own, except that a standard icon
// asked for without style options is made once and then shared, and made only
// when it is first drawn or measured. Every menu bar makes its hidden overflow
// button with such an icon, and each icon reads its image files to learn their
// format: at start none of that is shown.

#include <QIcon>
#include <QProxyStyle>
#include <map>
#include <utility>

namespace cambrel {

class SharedIconStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> icons_;
};

}  // namespace cambrel
