/*
 * Paints an amount over ruled columns, with titles in the upper half and digits in the lower. The
 * setters store a value and ask for a repaint; those that alter the column measures go through
 * changeGeometry, which may resize the panel as well. paintTo takes its positions from ruleX and
 * half the height, and the digit texts from moneyColumns.
 */
#include "cashgate/controls/money_panel.h"

#include "cashgate/controls/money_digits.h"

namespace cashgate {
namespace {

constexpr unsigned kOneLineCentred = platform::dtCenter | platform::dtVCenter | platform::dtSingleLine | platform::dtNoPrefix;

}  // namespace

TLmMoneyPanel::TLmMoneyPanel(QWidget* parent) : CustomPanel(parent) {
  resize(310, 60);
  setColor(platform::clBlack);
  setParentFont(false);
}

void TLmMoneyPanel::SetMoney(double value) {
  money_ = value;
  update();
}

void TLmMoneyPanel::SetMoneyColor(platform::TColor value) {
  moneyColor_ = value;
  update();
}

void TLmMoneyPanel::SetConvertToChinese(bool value) {
  convertToChinese_ = value;
  update();
}

void TLmMoneyPanel::SetLineColor1(platform::TColor value) {
  lineColor1_ = value;
  update();
}

void TLmMoneyPanel::SetLineColor2(platform::TColor value) {
  lineColor2_ = value;
  update();
}

void TLmMoneyPanel::SetTitleStr(std::vector<std::string> value) {
  titleStr_ = std::move(value);
  update();
}

void TLmMoneyPanel::SetTitleColor(std::vector<std::string> value) {
  titleColor_ = std::move(value);
  update();
}

void TLmMoneyPanel::SetLineSpace(int value) {
  lineSpace_ = value;
  changeGeometry();
}

void TLmMoneyPanel::SetLineNum(int value) {
  lineNum_ = value;
  changeGeometry();
}

void TLmMoneyPanel::SetStartPos(int value) {
  startPos_ = value;
  changeGeometry();
}

void TLmMoneyPanel::SetAutoSize(bool value) {
  autoSize_ = value;
  changeGeometry();
}

void TLmMoneyPanel::changeGeometry() {
  // Start 50 with 10 columns of 24 gives 50 + 10 * 26 + 1 = 311; the height is kept.
  if (autoSize_) resize(startPos_ + lineNum_ * (lineSpace_ + 2) + 1, height());
  update();
}

// A line without a colour entry, or with one that does not read as a colour, takes the panel's
// text colour.
platform::TColor TLmMoneyPanel::titleColour(size_t index) const {
  if (index >= titleColor_.size()) return textFont().color;
  return platform::colourFromText(titleColor_[index]).value_or(textFont().color);
}

void TLmMoneyPanel::paintTo(platform::Canvas& canvas) {
  CustomPanel::paintTo(canvas);
  const int h2 = height() / 2;
  canvas.font() = textFont();
  canvas.brush().style = platform::BrushStyle::Clear;
  // The two rules side by side are the 2 in ruleX's step: with the defaults column 1 has them at x
  // = 50 and 51, its digit box starts at 52, and column 2 begins at 76.
  for (int i = 1; i <= lineNum_; ++i) {
    canvas.pen().color = lineColor1_;
    canvas.moveTo(ruleX(i), 1);
    canvas.lineTo(ruleX(i), height() - 1);
    canvas.pen().color = lineColor2_;
    canvas.moveTo(ruleX(i) + 1, 1);
    canvas.lineTo(ruleX(i) + 1, height() - 1);
  }
  canvas.pen().color = lineColor1_;
  canvas.moveTo(1, h2 - 1);
  canvas.lineTo(width() - 1, h2 - 1);
  canvas.pen().color = lineColor2_;
  canvas.moveTo(1, h2);
  canvas.lineTo(width() - 1, h2);

  for (size_t i = 1; i < titleStr_.size(); ++i) {
    const int x = ruleX(static_cast<int>(i)) + 3;
    platform::TRect box{x, 1, x + lineSpace_, h2 - 1};
    canvas.font().color = titleColour(i);
    canvas.drawText(box, titleStr_[i], kOneLineCentred);
  }
  // Without titles the currency sign is left out along with the caption.
  if (!titleStr_.empty()) {
    canvas.font().color = titleColour(0);
    platform::TRect caption{1, 1, startPos_, h2 - 1};
    canvas.drawText(caption, titleStr_[0], kOneLineCentred);
    platform::TRect currency{1, h2 + 3, startPos_, height() - 1};
    canvas.drawText(currency, "￥：", kOneLineCentred);
  }

  const std::vector<std::string> digits = moneyColumns(money_, lineNum_, convertToChinese_);
  canvas.font().color = moneyColor_;
  // moneyColumns returns exactly lineNum_ texts, or none when lineNum_ is 0 or less, so the index
  // stays in range.
  for (int i = 1; i <= lineNum_; ++i) {
    platform::TRect box{ruleX(i) + 2, h2 + 1, ruleX(i) + 2 + lineSpace_, height() - 1};
    canvas.drawText(box, digits[static_cast<size_t>(i - 1)], kOneLineCentred);
  }
  // On overflow every column holds the mark, so looking at the first is enough.
  const bool overflow = !digits.empty() && digits[0] == kMoneyOverflow;
  if (lineNum_ > 2 && !overflow) {
    // The point follows the units digit (元), at the foot of its text.
    const int units = lineNum_ - 2;
    const std::string& digit = digits[static_cast<size_t>(units - 1)];
    const int left = ruleX(units) + 2, right = left + lineSpace_;
    const int textWidth = canvas.textWidth(digit), textHeight = canvas.textHeight(digit.empty() ? "0" : digit);
    // The right edge of the centred digit: in a column of 24 a digit 10 wide covers 7 to 17, so
    // the point starts 17 from the left.
    const int textRight = left + (lineSpace_ + textWidth) / 2;
    // The same centring downwards: at height 60 the box runs from 31 to 59, and text 12 high ends
    // at 31 + (28 + 12) / 2 = 51.
    const int textBottom = h2 + 1 + (height() - 1 - h2 - 1 + textHeight) / 2;
    platform::TRect point{textRight, textBottom - textHeight, right, textBottom};
    canvas.drawText(point, ".", platform::dtLeft | platform::dtSingleLine | platform::dtNoPrefix);
  }
}

}  // namespace cashgate
