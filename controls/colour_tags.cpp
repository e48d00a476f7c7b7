#include "controls/colour_tags.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/core/gbk.h"

using platform::TColor;
using platform::TextCanvas;
using platform::TRect;

namespace {

constexpr TColor kFirstSavedColour = 0x9C5500;

struct RenderRules {
  bool knowsHexColour;
  bool paintsOpenTag;
  int* lines;  // counted when not null
};

class TagRenderer {
 public:
  TagRenderer(TextCanvas& canvas, const TRect& rect, RenderRules rules)
      : canvas_(canvas), rules_(rules), lineStart_(rect.left), right_(rect.right), x_(rect.left), y_(rect.top) {}

  void render(const std::string& text) {
    std::string run, tag;
    bool inTag = false;
    for (char byte : text) {
      if (byte == '<') {
        paintRun(run);
        tag = "<";
        inTag = true;
      } else if (inTag) {
        tag += byte;
        if (byte == '>') {
          applyTag(platform::asciiUpper(tag));
          tag.clear();
          inTag = false;
        }
      } else {
        run += byte;
      }
    }
    paintRun(run);
    if (inTag && rules_.paintsOpenTag) paintRun(tag);
  }

 private:
  void newLine(int advance) {
    y_ += advance;
    x_ = lineStart_;
    if (rules_.lines) ++*rules_.lines;
  }

  void paintRun(std::string& run) {
    // The run is walked by an offset and measured only as far as a decision
    // needs, so a long text costs time in proportion to its length.
    std::string_view rest(run);
    while (!rest.empty()) {
      // The width of "A" stands for one byte.
      const int byteWidth = canvas_.textWidth("A");
      const int room = byteWidth > 0 ? (right_ - x_) / byteWidth : 0;
      if (const std::optional<int> width = widthIfFits(rest, right_ - x_, room)) {
        canvas_.textOut(x_, y_, std::string(rest));
        x_ += *width;
        break;
      }
      // The cut never splits a character.
      std::string piece = room > 0 ? platform::gbkCut(rest, static_cast<std::size_t>(room)) : std::string();
      // A line too narrow for the next character still takes one, so the run shrinks and the loop ends.
      if (piece.empty() && x_ == lineStart_)
        piece = std::string(rest.substr(0, platform::utf8SequenceLength(static_cast<unsigned char>(rest[0]))));
      if (!piece.empty()) canvas_.textOut(x_, y_, piece);
      rest.remove_prefix(std::min(piece.size(), rest.size()));
      newLine(canvas_.textHeight("|"));
    }
    run.clear();
  }

  // The text's width when it is at most room pixels, else nothing. Growing
  // prefixes are measured, from about twice what roomBytes holds, until one
  // is too wide or the whole text has been: a prefix is never wider than the
  // text, so the work stays near what one line holds.
  std::optional<int> widthIfFits(std::string_view text, int room, int roomBytes) {
    if (room < 0) return std::nullopt;
    for (std::size_t probe = 2 * static_cast<std::size_t>(std::max(roomBytes, 0)) + 8;; probe *= 2) {
      if (probe >= text.size()) {
        const int width = canvas_.textWidth(std::string(text));
        return width <= room ? std::optional<int>(width) : std::nullopt;
      }
      std::size_t cut = probe;
      while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
      if (canvas_.textWidth(std::string(text.substr(0, cut))) > room) return std::nullopt;
    }
  }

  void applyTag(const std::string& tag) {
    platform::CanvasFont& font = canvas_.font();
    static const std::pair<const char*, platform::FontStyles> kStyles[] = {
        {"<B>", platform::fsBold}, {"<I>", platform::fsItalic}, {"<U>", platform::fsUnderline}, {"</F>", 0}};
    for (const auto& [name, style] : kStyles)
      if (tag == name) {
        font.style = style;
        return;
      }
    static const std::pair<const char*, TColor> kColours[] = {{"<RED>", 0x0000FF},  {"<YELLOW>", 0x00FFFF},
                                                              {"<BLUE>", 0xFF0000}, {"<GREEN>", 0x008000},
                                                              {"<BLACK>", 0x000000}, {"<PURPLE>", 0x800080}};
    for (const auto& [name, colour] : kColours)
      if (tag == name) {
        saved_ = font.color;
        font.color = colour;
        return;
      }
    if (tag == "</C>") {
      font.color = saved_;
    } else if (tag == "<BR>") {
      newLine(canvas_.textHeight("|") + 4);
    } else if (rules_.knowsHexColour && tag.compare(0, 2, "<$") == 0) {
      saved_ = font.color;
      font.color = hexColour(tag).value_or(saved_);
    }
  }

  // Exactly eight hexadecimal digits after "<$"; more are ignored.
  static std::optional<TColor> hexColour(const std::string& tag) {
    if (tag.size() < 10) return std::nullopt;
    const char* first = tag.data() + 2;
    const char* last = first + 8;
    if (!std::all_of(first, last, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
      return std::nullopt;
    TColor value = 0;
    std::from_chars(first, last, value, 16);
    return value;
  }

  TextCanvas& canvas_;
  RenderRules rules_;
  int lineStart_, right_, x_, y_;
  TColor saved_ = kFirstSavedColour;
};

// Passes metrics through to a real canvas and records where text would go.
class ExtentRecorder final : public TextCanvas {
 public:
  explicit ExtentRecorder(TextCanvas& inner) : inner_(inner) {}
  platform::CanvasFont& font() override { return inner_.font(); }
  int textWidth(const std::string& text) override { return inner_.textWidth(text); }
  int textHeight(const std::string& text) override { return inner_.textHeight(text); }
  void textOut(int x, int y, const std::string& text) override {
    extent_.x = std::max(extent_.x, x + inner_.textWidth(text));
    extent_.y = std::max(extent_.y, y + inner_.textHeight(text));
  }
  platform::TPoint extent_;

 private:
  TextCanvas& inner_;
};

}  // namespace

void DrawColorTagText(TextCanvas& canvas, const std::string& text, const TRect& rect) {
  TagRenderer(canvas, rect, {true, true, nullptr}).render(text);
}

void DrawColorTagTextEx(TextCanvas& canvas, const std::string& text, const TRect& rect, int& lines) {
  TagRenderer(canvas, rect, {false, false, &lines}).render(text);
}

std::string StripColorTags(const std::string& text) {
  std::string plain, tag;
  bool inTag = false;
  for (char byte : text) {
    if (byte == '<') {
      tag = "<";
      inTag = true;
    } else if (inTag) {
      tag += byte;
      if (byte == '>') {
        if (platform::sameTextAscii(tag, "<BR>")) plain += "\r\n";
        tag.clear();
        inTag = false;
      }
    } else {
      plain += byte;
    }
  }
  if (inTag) plain += tag;
  return plain;
}

platform::TPoint MeasureColorTagText(TextCanvas& canvas, const std::string& text, const TRect& rect) {
  const platform::CanvasFont before = canvas.font();
  ExtentRecorder recorder(canvas);
  recorder.extent_ = {rect.left, rect.top + canvas.textHeight("|")};
  DrawColorTagText(recorder, text, rect);
  canvas.font() = before;
  return recorder.extent_;
}
