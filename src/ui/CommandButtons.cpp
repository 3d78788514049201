/*
 * Creates named push buttons and ties a command to a button or a menu item through one call.
 */
#include "ui/CommandButtons.h"

namespace cambrel {

QPushButton* CommandButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  if (!hint.isEmpty()) b->setToolTip(hint);
  b->setAutoDefault(false);
  return b;
}

void OnCommand(QObject* source, QObject* context, const std::function<void()>& command) {
  // qobject_cast returns null for a null source or another type, so neither branch connects
  // anything then.
  if (auto* b = qobject_cast<QPushButton*>(source))
    QObject::connect(b, &QPushButton::clicked, context, command);
  else if (auto* a = qobject_cast<QAction*>(source))
    QObject::connect(a, &QAction::triggered, context, command);
}

}  // namespace cambrel
