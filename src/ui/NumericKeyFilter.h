#pragma once
// Drops the characters that a number field must not take. The rule sees each
// typed character and sets a refused one to 0 (and beeps), as FilterNumericKey
// does. Install it on a line edit with installEventFilter; for a table, make
// it the table's delegate and also install it on the table, because typing on
// a cell starts the cell's editor with that key. Keys without text (arrows)
// and control characters other than Backspace and Tab (Enter, Escape) pass.

#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;

namespace cambrel {

class NumericKeyFilter : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using KeyRule = std::function<void(char32_t& key)>;
  // Which cells of a table hold numbers; without it every cell does.
  using NumberCell = std::function<bool(const QModelIndex& index)>;

  NumericKeyFilter(KeyRule rule, QObject* parent, NumberCell numberCell = {});

  bool eventFilter(QObject* watched, QEvent* event) override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Stores the text of a cell editor that is still open into its cell, so that
  // a command reads what the user sees.
  static void CommitOpenEditor(QAbstractItemView& view);

 private:
  bool Filters(QObject* watched) const;

  KeyRule rule_;
  NumberCell numberCell_;
};

}  // namespace cambrel
