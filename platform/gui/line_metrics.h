#pragma once
// How much room one line of a font needs above and below its baseline. Qt
// reports a face's own figures, and some faces draw beyond them: the Hei
// face's embedded bitmaps reach a pixel above the ascent of its outlines. A
// line sized by those figures would lose the glyphs' top row, so text is
// placed and sized by what the glyphs cover.
#include <QFont>

namespace platform {

struct LineMetrics {
  int ascent = 0;   // rows above the baseline
  int descent = 0;  // rows from the baseline down
  // Where Qt's layout of text in a rectangle puts the first baseline below
  // the rectangle's top; it rounds its own way and may differ from ascent.
  int layoutAscent = 0;
  int height() const { return ascent + descent; }
  // How far text that Qt lays out in a rectangle must move down to sit as ascent says.
  int layoutShift() const { return ascent - layoutAscent; }
};

// Qt's figures, widened to hold the tallest and deepest glyphs of Chinese
// and Latin text in the font. Measured once per font.
LineMetrics lineMetrics(const QFont& font);

}  // namespace platform
