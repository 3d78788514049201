#pragma once
// Filters the characters typed into the cells of a number table: a character
// the rule refuses is dropped and the prompter beeps. Keys without text
// (arrows, Enter, Escape) pass untouched.

#include <QObject>
#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;

namespace cambrel {

class Prompter;

class CellKeyFilter : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using Rule = std::function<bool(char32_t)>;
  CellKeyFilter(Rule accepts, Prompter& prompter, QObject* parent);

  // Install on the table itself: typing on a cell starts its editor.
  bool eventFilter(QObject* watched, QEvent* event) override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Stores the text of a cell editor that is still open into its cell, so that
  // closing the window reads what the user sees.
  static void CommitOpenEditor(QAbstractItemView& view);

 private:
  Rule accepts_;
  Prompter& prompter_;
};

}  // namespace cambrel
