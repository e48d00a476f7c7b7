#pragma once
// Paints the items of an owner-drawn combo box's list: the combo's own
// drawing hook or the item's text, the selected item on the highlight colour
// with the dotted focus mark.
#include <QStyledItemDelegate>

class TKxCustomComboBox;

class ComboItemDelegate : public QStyledItemDelegate {
 public:
  explicit ComboItemDelegate(TKxCustomComboBox& combo);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TKxCustomComboBox& combo_;
};
