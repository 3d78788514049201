#pragma once
// A group of radio buttons under a caption, as the forms offer their choices:
// the items in a column, numbered from 0 in the button group, each button
// named after the group ("RadioGroup1Item0"), the first one checked.

#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QWidget;

namespace cambrel {

QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                      QButtonGroup*& group);

}  // namespace cambrel
