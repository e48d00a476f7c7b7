/*
 * Draws a tiny picture from tables of line segments. The base class holds the state, repaints only
 * when it changes and picks one of two paint hooks, which TLmLinkState fills. A segment leaves out
 * its end point, so neighbouring colours can meet without overlapping; coordinates must be changed
 * with that in mind.
 */
#include "controls/link_state.h"

#include <initializer_list>

using platform::Canvas;
using platform::TColor;

namespace {

struct Segment {
  int x1, y1, x2, y2;
};

constexpr TColor kLitScreen = 0xFFFF00;

// Each segment without its end point, in one pen.
void drawSegments(Canvas& canvas, TColor colour, std::initializer_list<Segment> segments, int penWidth = 1) {
  canvas.pen().color = colour;
  canvas.pen().width = penWidth;
  for (const Segment& s : segments) {
    canvas.moveTo(s.x1, s.y1);
    canvas.lineTo(s.x2, s.y2);
  }
  // The cross uses width 2, which must not stay on the canvas for what is drawn next.
  canvas.pen().width = 1;
}

}  // namespace

// The pictures use fixed coordinates up to 16 and do not scale, hence 17 by 17.
TLmLinkStateBase::TLmLinkStateBase(QWidget* parent) : platform::Control(parent) { resize(17, 17); }

void TLmLinkStateBase::setLsLight(TLsLight value) {
  if (value == lsLight_) return;
  // A light set while unlinked is kept and shows once the link is back, as only the linked picture
  // reads it.
  lsLight_ = value;
  update();
}

void TLmLinkStateBase::setLinked(bool value) {
  if (value == linked_) return;
  linked_ = value;
  update();
}

void TLmLinkStateBase::paintTo(Canvas& canvas) {
  if (linked_) PaintLinked(canvas);
  else PaintUnlinked(canvas);
}

void TLmLinkStateBase::mouseEnterNotify() {
  if (OnEnter) OnEnter();
}

void TLmLinkStateBase::mouseLeaveNotify() {
  if (OnExit) OnExit();
}

void TLmLinkState::PaintLinked(Canvas& canvas) {
  drawSegments(canvas, 0x808080,
               {{8, 1, 15, 1}, {7, 2, 7, 4}, {3, 4, 10, 4}, {2, 5, 2, 13}, {1, 13, 1, 15}, {7, 13, 9, 13},
                {1, 14, 11, 14}, {10, 13, 11, 13}, {4, 10, 9, 10}, {11, 11, 16, 11}, {12, 10, 14, 10},
                {15, 10, 16, 10}, {11, 7, 14, 7}});
  // Fills gaps left by the table before: in row 10 this one gives x 11 and 14, the other 12, 13
  // and 15.
  drawSegments(canvas, 0xC0C0C0,
               {{14, 2, 14, 9}, {11, 8, 14, 8}, {9, 5, 9, 12}, {3, 11, 9, 11}, {3, 13, 7, 13}, {9, 13, 10, 13},
                {11, 10, 12, 10}, {14, 10, 15, 10}});
  drawSegments(canvas, platform::clBlack,
               {{8, 2, 14, 2}, {8, 3, 9, 3}, {3, 5, 9, 5}, {3, 6, 3, 11}, {10, 5, 10, 12}, {15, 2, 15, 9},
                {11, 9, 16, 9}, {16, 10, 16, 12}, {3, 12, 16, 12}, {11, 13, 11, 15}, {2, 15, 11, 15}});
  drawSegments(canvas, platform::clWhite, {{4, 6, 4, 8}, {10, 3, 10, 5}, {2, 13, 3, 13}});
  const bool localLit = lsLight() == llLocal || lsLight() == llLocalRemote;
  const bool remoteLit = lsLight() == llRemote || lsLight() == llLocalRemote;
  // Rows 6 and 7 start at x 5 to spare the white spot at x 4; llNone leaves both screens black.
  drawSegments(canvas, localLit ? kLitScreen : platform::clBlack,
               {{5, 6, 9, 6}, {5, 7, 9, 7}, {4, 8, 9, 8}, {4, 9, 9, 9}});
  drawSegments(canvas, remoteLit ? kLitScreen : platform::clBlack,
               {{9, 3, 10, 3}, {11, 3, 11, 7}, {12, 3, 12, 7}, {13, 3, 13, 7}});
}

void TLmLinkState::PaintUnlinked(Canvas& canvas) {
  canvas.fillRect({3, 2, 9, 7}, 0x808000);
  drawSegments(canvas, platform::clRed, {{10, 10, 16, 16}, {10, 16, 16, 10}}, 2);
  drawSegments(canvas, 0x808080,
               {{2, 2, 2, 9}, {3, 1, 10, 1}, {1, 9, 1, 11}, {1, 10, 10, 10}, {7, 9, 9, 9}, {10, 9, 11, 9},
                {5, 13, 6, 13}});
  drawSegments(canvas, 0xC0C0C0, {{9, 2, 9, 8}, {3, 7, 9, 7}, {3, 9, 7, 9}, {9, 9, 10, 9}});
  // Row 13 stops at x 11 and resumes at 15, leaving the cross its centre at 13.
  drawSegments(canvas, platform::clBlack,
               {{10, 2, 10, 9}, {3, 8, 10, 8}, {11, 9, 12, 9}, {2, 11, 10, 11}, {5, 12, 6, 12}, {6, 13, 12, 13},
                {15, 13, 17, 13}});
  drawSegments(canvas, platform::clWhite, {{4, 3, 4, 5}, {2, 9, 2, 10}});
}
