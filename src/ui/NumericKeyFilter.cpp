#include "ui/NumericKeyFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace cambrel {

namespace {
// Marks the editors of number cells.
const char* const NumberEditor = "NumberEditor";
}  // namespace

NumericKeyFilter::NumericKeyFilter(KeyRule rule, QObject* parent, NumberCell numberCell)
    : QStyledItemDelegate(parent), rule_(std::move(rule)), numberCell_(std::move(numberCell)) {}

bool NumericKeyFilter::Filters(QObject* watched) const {
  if (auto* view = qobject_cast<QAbstractItemView*>(watched)) {
    // A key on the table itself (not on an open editor) starts editing the
    // current cell with that key.
    return !numberCell_ || numberCell_(view->currentIndex());
  }
  const QVariant mark = watched->property(NumberEditor);
  return !mark.isValid() || mark.toBool();
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && Filters(watched)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!text.isEmpty() && !shortcut) {
      char32_t c = text.toUcs4().value(0);
      const bool control = c < 0x20 && c != 8 && c != 9;
      if (!control) {
        rule_(c);
        if (c == 0) return true;
      }
    }
  }
  // Only a cell editor is the delegate's own business (Tab, Enter, leaving
  // it); the table and a line edit watched directly are not.
  if (watched->property(NumberEditor).isValid()) return QStyledItemDelegate::eventFilter(watched, event);
  return false;
}

QWidget* NumericKeyFilter::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (editor) {
    editor->setProperty(NumberEditor, !numberCell_ || numberCell_(index));
    editor->installEventFilter(const_cast<NumericKeyFilter*>(this));
  }
  return editor;
}

void NumericKeyFilter::CommitOpenEditor(QAbstractItemView& view) {
  // An open editor is the focused child of the viewport.
  QWidget* editor = QApplication::focusWidget();
  if (editor && editor != view.viewport() && view.viewport()->isAncestorOf(editor))
    emit view.itemDelegate()->commitData(editor);
}

}  // namespace cambrel
