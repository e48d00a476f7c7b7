#pragma once
// The pictures a red tab set draws from: the four slanted tab edges and the
// dithered ground.
#include <QImage>

#include "cashgate/controls/red_tab_layout.h"
#include "platform/core/colour.h"

namespace cashgate {

struct TabEdgeColours {
  platform::TColor selected = platform::clBtnFace;
  platform::TColor unselected = platform::clWindow;
  platform::TColor background = platform::clBtnFace;
  platform::TColor line = platform::clRed;
  bool softTop = false;
};

enum TabEdge { edgeSelectedLeft, edgeUnselectedLeft, edgeSelectedRight, edgeUnselectedRight };

// The ground the edges are drawn on, left out when they are drawn.
constexpr platform::TColor kEdgeGround = platform::clOlive;

// One edge, 9 pixels wide and as high as the tabs, on the olive ground.
QImage tabEdgeImage(TabEdge edge, int tabHeight, const TabEdgeColours& colours);
// 8 x 8 pixels of the background colour; with dither every pixel whose x
// and y have the same parity is white.
QImage backgroundPattern(platform::TColor background, bool dither);

}  // namespace cashgate
