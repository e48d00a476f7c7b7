#pragma once
// A row of tabs hanging from a line: slanted edges, the selected tab in its
// own colours, a pair of arrows when the tabs do not all fit, and tabs that
// may be drawn by their owner. The transfer window filters its list by one.
#include <functional>
#include <string>
#include <vector>

#include "cashgate/controls/red_tab_edges.h"
#include "cashgate/controls/red_tab_layout.h"
#include "cashgate/controls/tab_list.h"
#include "platform/gui/control.h"

namespace cashgate {

class TabScroller;

enum TTabStyle { tsStandard, tsOwnerDraw };

class TRedTabSet : public platform::Control {
  Q_OBJECT
 public:
  explicit TRedTabSet(QWidget* parent = nullptr);

  TTabList& Tabs() { return tabs_; }
  const TTabList& Tabs() const { return tabs_; }
  // Copies the captions and selects the first one (through OnChange and OnClick).
  void SetTabs(const std::vector<std::string>& captions);
  // Kept for the windows; the tab set never reads it.
  std::vector<std::string> Values;

  int TabIndex() const { return tabIndex_; }
  // -1 to Count - 1, offered to OnChange first; anything else throws
  // std::out_of_range "Tab index out of bounds" and changes nothing.
  void SetTabIndex(int value);
  int FirstIndex() const { return first_; }
  int VisibleTabs() const { return static_cast<int>(spans_.size()); }

  int StartMargin() const { return startMargin_; }
  void SetStartMargin(int value);
  int EndMargin() const { return endMargin_; }
  void SetEndMargin(int value);
  platform::TColor SelectedColor() const { return colours_.selected; }
  void SetSelectedColor(platform::TColor value);
  platform::TColor UnselectedColor() const { return colours_.unselected; }
  void SetUnselectedColor(platform::TColor value);
  platform::TColor LineColor() const { return colours_.line; }
  void SetLineColor(platform::TColor value);
  bool SoftTop() const { return colours_.softTop; }
  void SetSoftTop(bool value);
  platform::TColor BackgroundColor() const { return colours_.background; }
  void SetBackgroundColor(platform::TColor value);
  bool DitherBackground() const { return dither_; }
  void SetDitherBackground(bool value);
  platform::TColor SelectedFontColor() const { return selectedFontColor_; }
  void SetSelectedFontColor(platform::TColor value);
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool value);
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle value);
  int TabHeight() const { return tabHeight_; }
  // Throws std::invalid_argument below 1 and keeps the old height.
  void SetTabHeight(int value);
  bool ReverseFlag = false;

  std::function<void(int index, int& tabWidth)> OnMeasureTab;
  std::function<void(platform::Canvas& canvas, platform::TRect rect, int index, bool selected)> OnDrawTab;
  std::function<void(int newTab, bool& allowChange)> OnChange;
  std::function<void()> OnClick;

  // Where the shown tabs are, from the last layout.
  const std::vector<TabSpan>& TabPositions() const { return spans_; }
  TabScroller* Scroller() const { return scroller_; }
  // Lays the tabs out now, as painting does.
  void LayoutTabs();

  bool dialogChar(QChar key) override;

 protected:
  virtual void DrawTab(platform::Canvas& canvas, platform::TRect rect, int index, bool selected);
  virtual void MeasureTab(int index, int& tabWidth);

  void paintTo(platform::Canvas& canvas) override;
  void parentLookChanged() override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TTabList;

  // Stores a changed look, draws the edges afresh and repaints.
  template <class T>
  void setEdgeLook(T& field, T value);
  int tabPixelHeight();
  std::vector<int> tabWidths();
  int layoutLimit() const;
  void makeSelectedVisible();
  void rebuildEdges();
  void captionsChanged();
  void click();

  TTabList tabs_;
  TabScroller* scroller_;
  int tabIndex_ = -1;
  int first_ = 0;
  int startMargin_ = 5, endMargin_ = 5;
  TabEdgeColours colours_;
  bool dither_ = true;
  platform::TColor selectedFontColor_ = platform::clRed;
  bool autoScroll_ = true;
  TTabStyle style_ = tsStandard;
  int tabHeight_ = 20;
  std::vector<TabSpan> spans_;
  bool recheck_ = false;
  QImage edges_[4];
  int edgesHeight_ = 0;
  int redrawLock_ = 0;
};

}  // namespace cashgate
