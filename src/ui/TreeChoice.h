#pragma once
// A tree of entries to choose from, such as a catalogue of pictures: the
// current item is chosen whether the keys or the mouse made it current, and
// a click on the item already current chooses it again (a picture drawn
// anew from its start). The press that a click begins is watched here, so
// that no window routes the tree's mouse itself.

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace cambrel {

// `choose` runs once per choice. While the tree's signals are blocked (the
// window fills it or sets its current item), nothing is chosen.
void ChoosesItems(QTreeWidget* tree, std::function<void(QTreeWidgetItem*)> choose);

}  // namespace cambrel
