/*
 * Builds a titled box of radio buttons whose ids in the group are their positions in `items`, so a
 * checked id is an item index. `items` must hold at least one text, because the first button is
 * checked at the end.
 */
#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cambrel {

QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                      QButtonGroup*& group) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  group = new QButtonGroup(box);
  auto* layout = new QVBoxLayout(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], box);
    b->setObjectName(QStringLiteral("%1Item%2").arg(QString::fromLatin1(name)).arg(i));
    group->addButton(b, i);
    layout->addWidget(b);
  }
  // Each group starts at its first item when the program starts.
  group->button(0)->setChecked(true);
  return box;
}

}  // namespace cambrel
