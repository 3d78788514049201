/*
 * Builds recurring parts of a window with free functions that keep no state: each new widget gets
 * a Qt parent that deletes it, and the caller holds a plain pointer. ShareSplitter works by index,
 * so both parts must already be in the splitter when it is called.
 */
#include "ui/PageParts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "drawing/qt/QtText.h"

namespace cambrel {

QWidget* NamedPage(QTabWidget* tabs, const char* name, const QString& caption) {
  auto* w = new QWidget(tabs);
  w->setObjectName(QString::fromLatin1(name));
  tabs->addTab(w, caption);
  return w;
}

QSplitter* NamedSplitter(Qt::Orientation orientation, QWidget* parent, const char* name) {
  auto* s = new QSplitter(orientation, parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setChildrenCollapsible(false);
  return s;
}

QWidget* GreyPanel(QWidget* parent, QWidget* content) {
  auto* panel = new QFrame(parent);
  // Without the fill the panel would not paint the palette's window colour.
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, QColor(0xF9, 0xF9, 0xF9));
  panel->setPalette(pal);
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(0, 0, 0, 0);
  content->setParent(panel);
  l->addWidget(content);
  return panel;
}

void ShareSplitter(QSplitter* s, double first) {
  // However the splitter is sized when the window is laid out, the pair
  // shares its space in these proportions.
  const int total = std::max(s->sizes().value(0) + s->sizes().value(1), 1000);
  // Sizes that still add up to 0 count as 1000: `first` = 0.3 then gives 300 and 700, which Qt
  // scales to the real space. Taking the second part as the remainder keeps the sum exact.
  const int a = static_cast<int>(std::lround(first * total));
  s->setSizes({a, total - a});
  // Stretch factors are whole numbers, so the shares go in as hundredths: 0.3 gives 30 and 70.
  s->setStretchFactor(0, static_cast<int>(std::lround(first * 100)));
  s->setStretchFactor(1, static_cast<int>(std::lround((1 - first) * 100)));
}

void ShowListItems(QComboBox& list, const std::vector<std::string>& items, int index) {
  QStringList texts;
  for (const std::string& t : items) texts << QStringFromCp1252(t);
  QStringList shown;
  for (int i = 0; i < list.count(); ++i) shown << list.itemText(i);
  if (shown != texts) {
    list.clear();
    list.addItems(texts);
  }
  // Needed after a refill, which loses the choice; -1 leaves nothing chosen.
  list.setCurrentIndex(index);
}

QStatusBar* StatusBarWithPanels(QWidget* window, std::span<QLabel*> panels) {
  auto* bar = new QStatusBar(window);
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  for (QLabel*& panel : panels) {
    panel = new QLabel(bar);
    // The addresses of the caller's slots are compared, which finds the last one whatever the
    // slots hold.
    bar->addWidget(panel, &panel == &panels.back() ? 1 : 0);
  }
  return bar;
}

}  // namespace cambrel
