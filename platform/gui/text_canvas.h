#pragma once
// The text half of a canvas: what text renderers need, so they can be tested
// against a recording canvas with fixed metrics.
#include <string>

#include "platform/gui/canvas_font.h"

namespace platform {

class TextCanvas {
 public:
  virtual ~TextCanvas() = default;
  // Changed in place by the caller; the next text call uses it.
  virtual CanvasFont& font() = 0;
  // Text is UTF-8.
  virtual int textWidth(const std::string& text) = 0;
  virtual int textHeight(const std::string& text) = 0;
  // Paints text with its top-left corner at (x, y).
  virtual void textOut(int x, int y, const std::string& text) = 0;
};

}  // namespace platform
