/*
 * Checks typed characters against a rule, both on the table and in its cell editors. createEditor
 * puts the same filter on each new editor, so the first key on a cell and the keys after it meet
 * the same test. CommitOpenEditor is for the moment before the cells are read.
 */
#include "output/qt/CellKeyFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "model/Prompts.h"

namespace cambrel {

CellKeyFilter::CellKeyFilter(Rule accepts, Prompter& prompter, QObject* parent)
    : QStyledItemDelegate(parent), accepts_(std::move(accepts)), prompter_(prompter) {}

bool CellKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (!text.isEmpty()) {
      const char32_t key = text.toUcs4().value(0);
      // Control characters other than Backspace and Tab (Enter, Escape) are
      // the table's own keys.
      const bool control = key < 0x20 && key != 8 && key != 9;
      if (!control && !accepts_(key)) {
        prompter_.Beep();
        // True ends the event here, so neither the table nor the editor sees the character.
        return true;
      }
    }
  }
  return QStyledItemDelegate::eventFilter(watched, event);
}

QWidget* CellKeyFilter::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (editor) editor->installEventFilter(const_cast<CellKeyFilter*>(this));
  return editor;
}

void CellKeyFilter::CommitOpenEditor(QAbstractItemView& view) {
  // An open editor is the focused child of the viewport.
  QWidget* editor = QApplication::focusWidget();
  // commitData makes the view write the editor's text to the model; the editor itself stays open.
  if (editor && editor != view.viewport() && view.viewport()->isAncestorOf(editor))
    emit view.itemDelegate()->commitData(editor);
}

}  // namespace cambrel
