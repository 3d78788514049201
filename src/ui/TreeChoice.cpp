/*
 * Calls choose once per selection: a filter on the viewport notes the current item before the tree
 * handles a press, so the click that follows can tell an old choice from a new one.
 */
#include "ui/TreeChoice.h"

#include <QEvent>
#include <QTreeWidget>
#include <utility>

namespace cambrel {

namespace {

class TreeChoice : public QObject {
 public:
  TreeChoice(QTreeWidget* tree, std::function<void(QTreeWidgetItem*)> choose)
      : QObject(tree), tree_(tree), choose_(std::move(choose)) {
    QObject::connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      if (item) choose_(item);
    });
    // A click on an item the press did not make current chooses it again.
    QObject::connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
      // With B current, pressing A stores B and chooses A through the change; the click then finds
      // A unlike B and does not choose twice.
      if (item == currentAtPress_) choose_(item);
    });
    tree->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) currentAtPress_ = tree_->currentItem();
    return QObject::eventFilter(watched, event);
  }

 private:
  QTreeWidget* tree_;
  std::function<void(QTreeWidgetItem*)> choose_;
  QTreeWidgetItem* currentAtPress_ = nullptr;
};

}  // namespace

void ChoosesItems(QTreeWidget* tree, std::function<void(QTreeWidgetItem*)> choose) {
  // The tree is its parent and deletes it.
  new TreeChoice(tree, std::move(choose));
}

}  // namespace cambrel
