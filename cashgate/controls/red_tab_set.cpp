/*
 * Keeps a row of captions, places as many tabs as fit, paints them and lets the user select one.
 * Edits of the list adjust the selection and the first shown tab where needed, then ask for a
 * repaint. The spans are not kept current by the setters: LayoutTabs derives them anew before
 * painting and before a press is looked up. tabIndex_ and first_ count over all captions, while
 * spans_ starts at first_, so span i is tab first_ + i.
 */
#include "cashgate/controls/red_tab_set.h"

#include <QMouseEvent>
#include <algorithm>
#include <stdexcept>

#include "cashgate/controls/tab_scroller.h"

namespace cashgate {
namespace {

constexpr int kScrollerTop = 3;
constexpr int kScrollerGap = 2;

}  // namespace

void TTabList::Add(std::string caption) {
  captions_.push_back(std::move(caption));
  owner_.captionsChanged();
}

void TTabList::AddStrings(const std::vector<std::string>& captions) {
  // While the lock is above 0, captionsChanged does nothing, so the whole batch asks for a single
  // repaint at the end.
  ++owner_.redrawLock_;
  for (const std::string& caption : captions) Add(caption);
  --owner_.redrawLock_;
  owner_.captionsChanged();
}

void TTabList::Put(int index, std::string caption) {
  // A negative index becomes a huge size_t, so at() throws for it as it does for one past the end.
  captions_.at(static_cast<size_t>(index)) = std::move(caption);
  owner_.captionsChanged();
}

void TTabList::Insert(int index, std::string caption) {
  if (index < 0 || index > Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  captions_.insert(captions_.begin() + index, std::move(caption));
  // A caption put at or before the selected tab pushes it one place on: with 2 selected, an insert
  // at 1 makes it 3.
  if (owner_.tabIndex_ >= 0 && index <= owner_.tabIndex_) ++owner_.tabIndex_;
  owner_.captionsChanged();
}

void TTabList::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  captions_.erase(captions_.begin() + index);
  // The old index is kept because tabIndex_ may change below, and the last line must still know
  // whether the selected tab itself went.
  const int selected = owner_.tabIndex_;
  // A tab before the selected one takes nothing from it: the same tab stays selected.
  if (index < selected) --owner_.tabIndex_;
  // Deleting the selected last of three tabs selects index 1; deleting the only tab leaves -1, no
  // selection.
  if (owner_.tabIndex_ >= Count()) owner_.tabIndex_ = Count() - 1;
  owner_.captionsChanged();
  if (index == selected) owner_.click();
}

void TTabList::Clear() {
  captions_.clear();
  owner_.tabIndex_ = -1;
  owner_.first_ = 0;
  owner_.captionsChanged();
}

TRedTabSet::TRedTabSet(QWidget* parent) : Control(parent), tabs_(*this), scroller_(new TabScroller(this)) {
  resize(185, 21);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setTextFont(platform::CanvasFont{});
  scroller_->hide();
  // The scroller's position is the index of the first tab shown; the repaint lays out the tabs
  // from there.
  scroller_->OnClick = [this](int position) {
    if (position >= 0 && position < tabs_.Count()) first_ = position;
    update();
  };
}

void TRedTabSet::SetTabs(const std::vector<std::string>& captions) {
  tabs_.captions_ = captions;
  // Reset first, or SetTabIndex(0) would return early as unchanged when tab 0 was selected before.
  // If OnChange refuses, no tab is selected.
  tabIndex_ = -1;
  first_ = 0;
  if (tabs_.Count() > 0) {
    SetTabIndex(0);
  } else {
    update();
  }
}

void TRedTabSet::SetTabIndex(int value) {
  if (value == tabIndex_) return;
  // Checked before OnChange, so the handler is asked only about an existing tab or -1.
  if (value < -1 || value >= tabs_.Count()) throw std::out_of_range("Tab index out of bounds");
  bool allow = true;
  if (OnChange) OnChange(value, allow);
  if (!allow) return;
  // Set before the next two calls: makeSelectedVisible reads it, and an OnClick handler finds the
  // new selection in place.
  tabIndex_ = value;
  makeSelectedVisible();
  click();
  update();
}

void TRedTabSet::click() {
  if (OnClick) OnClick();
}

void TRedTabSet::SetStartMargin(int value) {
  if (value == startMargin_) return;
  startMargin_ = value;
  update();
}

void TRedTabSet::SetEndMargin(int value) {
  if (value == endMargin_) return;
  endMargin_ = value;
  update();
}

template <class T>
void TRedTabSet::setEdgeLook(T& field, T value) {
  if (field == value) return;
  field = value;
  rebuildEdges();
  update();
}

void TRedTabSet::SetSelectedColor(platform::TColor value) { setEdgeLook(colours_.selected, value); }
void TRedTabSet::SetUnselectedColor(platform::TColor value) { setEdgeLook(colours_.unselected, value); }
void TRedTabSet::SetLineColor(platform::TColor value) { setEdgeLook(colours_.line, value); }
void TRedTabSet::SetSoftTop(bool value) { setEdgeLook(colours_.softTop, value); }
void TRedTabSet::SetSelectedFontColor(platform::TColor value) { setEdgeLook(selectedFontColor_, value); }
void TRedTabSet::SetStyle(TTabStyle value) { setEdgeLook(style_, value); }
// The soft top is drawn in the background colour, so the edges follow it too.
void TRedTabSet::SetBackgroundColor(platform::TColor value) { setEdgeLook(colours_.background, value); }

void TRedTabSet::SetDitherBackground(bool value) {
  if (dither_ == value) return;
  dither_ = value;
  update();
}

void TRedTabSet::SetAutoScroll(bool value) {
  if (autoScroll_ == value) return;
  autoScroll_ = value;
  scroller_->hide();
  update();
}

void TRedTabSet::SetTabHeight(int value) {
  if (value == tabHeight_) return;
  if (value < 1) throw std::invalid_argument("tab height must be at least 1");
  tabHeight_ = value;
  rebuildEdges();
  update();
}

void TRedTabSet::DrawTab(platform::Canvas& canvas, platform::TRect rect, int index, bool selected) {
  if (OnDrawTab) OnDrawTab(canvas, rect, index, selected);
}

void TRedTabSet::MeasureTab(int index, int& tabWidth) {
  if (OnMeasureTab) OnMeasureTab(index, tabWidth);
}

int TRedTabSet::tabPixelHeight() {
  if (style_ == tsOwnerDraw) return tabHeight_;
  // A one-pixel image is enough to measure text with, as nothing is drawn on it.
  QImage scratch(1, 1, QImage::Format_RGB32);
  platform::Canvas canvas(scratch);
  canvas.font() = textFont();
  // The text is drawn from row 2, so the 4 leaves two rows above it and two below.
  return canvas.textHeight("T") + 4;
}

std::vector<int> TRedTabSet::tabWidths() {
  QImage scratch(1, 1, QImage::Format_RGB32);
  platform::Canvas canvas(scratch);
  canvas.font() = textFont();
  std::vector<int> widths;
  for (int i = 0; i < tabs_.Count(); ++i) {
    int width = canvas.textWidth(tabs_[i]);
    // The handler gets the caption's width as a starting value and may replace it.
    if (style_ == tsOwnerDraw) MeasureTab(i, width);
    widths.push_back(width);
  }
  return widths;
}

int TRedTabSet::layoutLimit() const { return width() - endMargin_; }

void TRedTabSet::LayoutTabs() {
  const std::vector<int> widths = tabWidths();
  spans_ = placeTabs(widths, first_, startMargin_, layoutLimit());
  // With first_ above 0 some tabs are out of view on the left, so a full count from first_ on
  // would not be enough.
  const bool allFit = first_ == 0 && VisibleTabs() == tabs_.Count();
  if (autoScroll_ && !allFit) {
    // Laid out a second time with less room, since the scroller takes part of the width. With 10
    // tabs and 4 visible its range is 0 to 6.
    spans_ = placeTabs(widths, first_, startMargin_, layoutLimit() - (scroller_->width() - 4));
    scroller_->move(width() - scroller_->width() - kScrollerGap, kScrollerTop);
    scroller_->setRange(0, tabs_.Count() - VisibleTabs());
    scroller_->setPosition(first_);
    scroller_->show();
  } else {
    scroller_->hide();
  }
}

void TRedTabSet::makeSelectedVisible() {
  // firstToShow needs the number of tabs visible now; the second layout below places them from the
  // new first_.
  LayoutTabs();
  int limit = layoutLimit();
  if (autoScroll_ && VisibleTabs() < tabs_.Count() - 1) limit -= scroller_->width() + 4;
  first_ = firstToShow(tabWidths(), first_, VisibleTabs(), tabIndex_, startMargin_, limit);
  LayoutTabs();
}

// 0 marks the edge pictures as stale: the next paintTo finds that it differs from the tab height
// and draws all four again.
void TRedTabSet::rebuildEdges() { edgesHeight_ = 0; }

void TRedTabSet::captionsChanged() {
  if (redrawLock_ == 0) update();
}

void TRedTabSet::paintTo(platform::Canvas& canvas) {
  // Set by a resize; the selected tab is brought into view here, once, before the layout that is
  // painted.
  if (recheck_) {
    recheck_ = false;
    makeSelectedVisible();
  }
  LayoutTabs();
  const int height = tabPixelHeight();
  // The height follows the font unless tabs are owner-drawn, so a new font size also renews the
  // pictures.
  if (edgesHeight_ != height) {
    for (int edge = 0; edge < 4; ++edge) edges_[edge] = tabEdgeImage(static_cast<TabEdge>(edge), height, colours_);
    edgesHeight_ = height;
  }
  const QImage pattern = backgroundPattern(colours_.background, dither_);
  for (int y = 0; y < canvas.height(); y += 8) {
    for (int x = 0; x < canvas.width(); x += 8) canvas.draw(x, y, pattern);
  }
  canvas.pen().color = colours_.line;
  canvas.moveTo(0, 0);
  canvas.lineTo(canvas.width(), 0);

  auto edge = [&](TabEdge which, int x) {
    canvas.drawKeyed({x, 0, x + kTabEdge, height}, edges_[which], {0, 0, kTabEdge, height}, kEdgeGround);
  };
  for (size_t i = 0; i < spans_.size(); ++i) {
    const int index = first_ + static_cast<int>(i);
    const TabSpan& span = spans_[i];
    const bool selected = index == tabIndex_;
    const int edgeX = span.left - kTabEdge;
    // Neighbouring tabs share one gap of kTabEdge pixels, where both their edges are drawn. Beside
    // the selected tab its own edge comes second and so lies on top; the keyed ground is left out,
    // which keeps the other edge visible around it.
    if (i == 0) {
      edge(selected ? edgeSelectedLeft : edgeUnselectedLeft, edgeX);
    } else if (index - 1 == tabIndex_) {
      edge(edgeUnselectedLeft, edgeX);
      edge(edgeSelectedRight, edgeX);
    } else if (selected) {
      edge(edgeUnselectedRight, edgeX);
      edge(edgeSelectedLeft, edgeX);
    } else {
      edge(edgeUnselectedLeft, edgeX);
      edge(edgeUnselectedRight, edgeX);
    }
    const platform::TRect rect{span.left, 0, span.left + span.width, height};
    canvas.fillRect(rect, selected ? colours_.selected : colours_.unselected);
    if (style_ == tsOwnerDraw) {
      DrawTab(canvas, rect, index, selected);
    } else {
      canvas.font() = textFont();
      canvas.font().color = selected ? selectedFontColor_ : textFont().color;
      canvas.brush().style = platform::BrushStyle::Clear;
      canvas.textOut(span.left + (span.width - canvas.textWidth(tabs_[index])) / 2, 2, tabs_[index]);
      canvas.brush().style = platform::BrushStyle::Solid;
    }
    // Each gap is drawn with the tab to its right, so the last tab has to draw its own right edge.
    if (i + 1 == spans_.size()) {
      edge(selected ? edgeSelectedRight : edgeUnselectedRight, ReverseFlag ? span.left - span.width : span.left + span.width);
    }
    canvas.pen().color = colours_.line;
    canvas.moveTo(span.left, height - 1);
    canvas.lineTo(span.left + span.width, height - 1);
    // The fill above covered the line along row 0; it is drawn again for unselected tabs only,
    // which leaves the selected one open at the top.
    if (!selected) {
      canvas.moveTo(span.left, 0);
      canvas.lineTo(span.left + span.width + 1, 0);
    }
  }
}

void TRedTabSet::parentLookChanged() {
  rebuildEdges();
  update();
}

void TRedTabSet::mousePressEvent(QMouseEvent* event) {
  Control::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // Captions, margins or font may have changed since the last paint, so the spans are renewed
  // before the point is looked up.
  LayoutTabs();
  const QPoint at = event->position().toPoint();
  const int shown = tabAt(spans_, at.x(), at.y(), tabPixelHeight());
  if (shown >= 0) SetTabIndex(first_ + shown);
}

void TRedTabSet::resizeEvent(QResizeEvent* event) {
  Control::resizeEvent(event);
  if (tabs_.Count() > 1) {
    const int fitting = static_cast<int>(placeTabs(tabWidths(), 0, startMargin_, layoutLimit()).size());
    // When more tabs fit than are shown, the row moves so that it ends with the last tab: 8 tabs
    // with 5 fitting start at 3, and when all fit, at 0.
    if (fitting > VisibleTabs() || fitting == tabs_.Count()) first_ = tabs_.Count() - fitting;
  }
  recheck_ = true;
}

bool TRedTabSet::dialogChar(QChar key) {
  for (int i = 0; i < tabs_.Count(); ++i) {
    // The first caption whose accelerator matches wins, and the key counts as handled even if that
    // tab is already selected.
    if (!platform::isAccelerator(key, tabs_[i])) continue;
    if (i != tabIndex_) SetTabIndex(i);
    return true;
  }
  return false;
}

}  // namespace cashgate
