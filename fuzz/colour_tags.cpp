// Colour-tag markup from servers and exception texts, painted and measured
// as labels, dialogs and status texts do, and stripped to plain text.
// Input: one byte for the width of the rectangle, then the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "controls/colour_tags.h"
#include "fuzz/support/valid_utf8.h"
#include "platform/core/gbk.h"

namespace {

// Fixed metrics: 6 pixels per GBK byte, 12 pixels per line. A painted piece
// must never split a character of text that was whole.
class CheckingCanvas final : public platform::TextCanvas {
 public:
  explicit CheckingCanvas(bool wholeText) : wholeText_(wholeText) {}
  platform::CanvasFont& font() override { return font_; }
  int textWidth(const std::string& text) override { return 6 * static_cast<int>(platform::gbkWidth(text)); }
  int textHeight(const std::string&) override { return 12; }
  void textOut(int, int, const std::string& text) override {
    if (wholeText_ && !fuzz::validUtf8(text)) __builtin_trap();
  }

 private:
  bool wholeText_;
  platform::CanvasFont font_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const platform::TRect rect{0, 0, data[0], 60};
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  CheckingCanvas canvas(fuzz::validUtf8(text));

  DrawColorTagText(canvas, text, rect);
  int lines = 0;
  DrawColorTagTextEx(canvas, text, rect, lines);
  MeasureColorTagText(canvas, text, rect);
  StripColorTags(text);
  return 0;
}
