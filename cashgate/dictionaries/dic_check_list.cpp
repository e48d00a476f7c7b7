/*
 * Shows a small pop-up list of codes and names at a given point and returns the line the user
 * picked. The constructor builds the window and selects a line; Run shows it and waits in a local
 * event loop. Enter or a double click stores the current row and closes the window, while Escape
 * and the close box only close it. Every way out hides the window, and hiding it emits the signal
 * that ends the loop.
 */
#include "cashgate/dictionaries/dic_check_list.h"

#include <QEventLoop>
#include <algorithm>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "controls/control_helpers.h"
#include "controls/move_panel.h"
#include "platform/gui/canvas_font.h"
#include "platform/gui/label.h"

namespace cashgate {
namespace {

// The positions in the constructor are worked out for this size, so a change here means moving the
// list and headings too.
constexpr int kWidth = 203, kHeight = 140;
constexpr int kStripHeight = 18;
constexpr int kLineHeight = 12;
// The constructor gives the move panel the same colour as separate numbers; change both together
// or the strip shows two blues.
const QColor kStripBlue(66, 153, 200);
const QColor kSelected(255, 239, 198);
const QColor kArrow(33, 166, 33);

// The delegate measures and draws with this same font, so line height and text can't drift apart.
platform::CanvasFont listFont() {
  platform::CanvasFont font;
  font.size = 9;  // 12 pixels
  return font;
}

// One line: white, the selected one from 7 pixels in on cream with a green
// arrow at its left and the focus rectangle around it.
class PickLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Lines of 12 pixels, or taller where the font's ideographs need it, so none is clipped.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {0, std::max(kLineHeight, GetFontLineHeight(listFont()))};
  }

  // Draws everything itself and never calls the base class, so no style highlight appears.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // The view uses one painter for all its lines, so the font and pen set here must not leak into
    // the next.
    painter->save();
    painter->fillRect(r, Qt::white);
    if (selected) painter->fillRect(r.adjusted(7, 0, 0, 0), kSelected);
    painter->setFont(listFont().toQFont());
    painter->setPen(Qt::black);
    painter->drawText(r.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());
    if (selected) {
      // Five columns, 9, 7, 5, 3 and 1 pixels high, each starting one pixel lower: a triangle
      // pointing right, inside the 7 white pixels.
      for (int i = 0; i < 5; ++i) painter->fillRect(r.left() + i, r.top() + 2 + i, 1, 9 - 2 * i, kArrow);
      QPen dotted(Qt::black, 1, Qt::DotLine);
      painter->setPen(dotted);
      // An outline of one pixel reaches one past the rectangle's width and height, hence the -1.
      painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }
};

// The close box: the strip's blue with a white cross of two 2-pixel lines.
class CloseBox : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), kStripBlue);
    painter.setPen(QPen(Qt::white, 2));
    const int w = width(), h = height();
    painter.drawLine(3, 3, w - 4, h - 4);
    painter.drawLine(3, h - 4, w - 4, 3);
  }
  // Closes only if the button is let go over the box, so dragging off it cancels the click.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (rect().contains(event->position().toPoint())) window()->close();
  }
};

// The window's icon: a small list on a page.
class ListIcon : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), kStripBlue);
    painter.fillRect(2, 1, 12, 14, Qt::white);
    // Three rows, at 4, 7 and 10, each a green dot and a blue line.
    for (int y = 4; y <= 11; y += 3) {
      painter.fillRect(4, y, 2, 2, kArrow);
      painter.fillRect(7, y, 5, 2, kStripBlue);
    }
  }
};

platform::Label* heading(QWidget* parent, const char* text, int x) {
  auto* label = new platform::Label(parent);
  platform::CanvasFont font = listFont();
  font.color = platform::clMaroon;
  label->setTextFont(font);
  label->setTransparent(true);
  label->setCaption(text);
  label->setGeometry(x, 21, 40, kLineHeight + 2);
  return label;
}

}  // namespace

Tfrm_DicCheckList::Tfrm_DicCheckList(const std::vector<PickLine>& lines, int selected)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), lb_List_(new QListWidget(this)) {
  setObjectName("frm_DicCheckList");
  // Run still reads chosen_ after the window has closed, so closing must not delete it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(kWidth, kHeight);
  setFont(listFont().toQFont());

  auto* icon = new ListIcon(this);
  icon->setGeometry(1, 1, 16, 16);
  auto* strip = new TKxMovePanel(this);
  strip->setAlign(platform::TAlign::alNone);
  strip->setColor(platform::rgb(66, 153, 200));
  strip->setCaption(" 通用浏览器");
  // Fills the space between the icon and the close box: from 17, 169 wide, up to 186, where the
  // box begins.
  strip->setGeometry(17, 1, kWidth - 34, kStripHeight - 2);
  auto* close = new CloseBox(this);
  close->setGeometry(kWidth - 17, 1, 16, 16);
  // 14 is the list's left edge, 6, plus the 8 pixels by which the delegate indents its text.
  heading(this, "编号", 14);
  heading(this, "名称", 62);

  lb_List_->setObjectName("lb_List");
  lb_List_->setGeometry(6, 36, 189, 96);
  lb_List_->setFrameShape(QFrame::NoFrame);
  lb_List_->setItemDelegate(new PickLineDelegate(lb_List_));
  // Holds because sizeHint gives the same height for every line; a height that depends on the line
  // would need this removed.
  lb_List_->setUniformItemSizes(true);
  lb_List_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const PickLine& line : lines) lb_List_->addItem(QString::fromStdString(line.shown));
  lb_List_->setCurrentRow(selected);
  connect(lb_List_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
}

int Tfrm_DicCheckList::Run(QPoint at) {
  move(at);
  QEventLoop loop;
  // Connected before the window is shown, so an early close can't be missed and leave the loop
  // running.
  connect(this, &Tfrm_DicCheckList::closed, &loop, &QEventLoop::quit);
  show();
  lb_List_->setFocus();
  lb_List_->scrollToItem(lb_List_->currentItem(), QAbstractItemView::PositionAtCenter);
  loop.exec();
  // Only accept() writes chosen_ here, so after Escape or the close box it is what it was before.
  return chosen_;
}

int Tfrm_DicCheckList::currentLine() const { return lb_List_->currentRow(); }

void Tfrm_DicCheckList::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.fillRect(1, 1, kWidth - 2, kStripHeight - 2, kStripBlue);
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The list has the focus and handles the arrow keys itself; the keys it ignores come up to this
// window.
void Tfrm_DicCheckList::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); break;
    case Qt::Key_Escape: close(); break;
    default: QWidget::keyPressEvent(event);
  }
}

// The one place that ends Run, whichever way the window closes, including a click outside the
// pop-up.
void Tfrm_DicCheckList::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit closed();
}

void Tfrm_DicCheckList::accept() {
  // The row is -1 when no line is current, for example with an empty list.
  chosen_ = lb_List_->currentRow();
  close();
}

}  // namespace cashgate
