#pragma once
// The buttons, menus and menu items the windows build their commands from: each
// carries an object name, by which tests and the screenshot tool find it.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <functional>

namespace cambrel {

// A push button that Enter never presses: the windows take typed values in
// edits and grids, and Enter there must not run a command behind the value's
// back (Reset, Automatic Selection...).
QPushButton* CommandButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});

// `command` runs, in `context`, when `source` is clicked (a button) or
// triggered (an item); a null source runs nothing.
void OnCommand(QObject* source, QObject* context, const std::function<void()>& command);

// An item added to a menu or a menu bar.
template <class MenuLike>
QAction* NamedItem(MenuLike* menu, const char* name, const QString& caption) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

// A submenu added to a menu or a menu bar.
template <class MenuLike>
QMenu* NamedMenu(MenuLike* menu, const char* name, const QString& caption) {
  QMenu* m = menu->addMenu(caption);
  m->setObjectName(QString::fromLatin1(name));
  return m;
}

}  // namespace cambrel
