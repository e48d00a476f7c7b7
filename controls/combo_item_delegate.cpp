/*
 * Each row is painted off screen on a transparent image through a platform canvas, and the painter
 * then puts that image at the row's place, so the combo's drawing hook sees a rectangle that
 * starts at 0, 0. The row height comes from the combo's font.
 */
#include "controls/combo_item_delegate.h"

#include <QPainter>

#include "controls/custom_combo_box.h"
#include "controls/frame_drawing.h"

ComboItemDelegate::ComboItemDelegate(TKxCustomComboBox& combo) : QStyledItemDelegate(&combo), combo_(combo) {}

void ComboItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The canvas has a block of its own so that it is gone before the image is drawn.
    platform::Canvas canvas(image);
    canvas.font() = combo_.textFont();
    const bool selected = option.state & QStyle::State_Selected;
    const platform::TRect rect{0, 0, image.width(), image.height()};
    canvas.fillRect(rect, selected ? platform::clHighlight : combo_.color());
    // Font, colours and brush are set before the hook runs, so a hook that only writes text gets
    // the right look.
    canvas.font().color = selected ? platform::clHighlightText : platform::clWindowText;
    canvas.brush().style = platform::BrushStyle::Clear;
    if (combo_.OnDrawItem) combo_.OnDrawItem(canvas, index.row(), rect, selected);
    else canvas.textOut(rect.left + 2, rect.top, index.data().toString().toStdString());
    if (selected) DrawFocusDots(canvas, rect);
  }
  painter->drawImage(option.rect.topLeft(), image);
}

QSize ComboItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  int height = combo_.textFont().lineHeight() + 2;
  // The hook receives the font's height plus 2 and may change it.
  if (combo_.comboStyle() == csOwnerDrawVariable && combo_.OnMeasureItem) combo_.OnMeasureItem(index.row(), height);
  return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height);
}
