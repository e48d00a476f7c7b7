#pragma once
// An amount shown the way a Chinese bank voucher shows it: one ruled column
// per digit place with the place names above (千 百 十 万 … 元 角 分) and the
// digits below, optionally as capital numerals.
#include <string>
#include <vector>

#include "platform/gui/custom_panel.h"

namespace cashgate {

class TLmMoneyPanel : public platform::CustomPanel {
  Q_OBJECT
 public:
  explicit TLmMoneyPanel(QWidget* parent = nullptr);

  double Money() const { return money_; }
  void SetMoney(double value);
  int LineSpace() const { return lineSpace_; }
  void SetLineSpace(int value);
  int LineNum() const { return lineNum_; }
  void SetLineNum(int value);
  int StartPos() const { return startPos_; }
  void SetStartPos(int value);
  // Line 0 captions the block at the left, line i digit column i.
  const std::vector<std::string>& TitleStr() const { return titleStr_; }
  void SetTitleStr(std::vector<std::string> value);
  // Colour names or numbers, by the same lines.
  const std::vector<std::string>& TitleColor() const { return titleColor_; }
  void SetTitleColor(std::vector<std::string> value);
  platform::TColor MoneyColor() const { return moneyColor_; }
  void SetMoneyColor(platform::TColor value);
  bool ConvertToChinese() const { return convertToChinese_; }
  void SetConvertToChinese(bool value);
  platform::TColor LineColor1() const { return lineColor1_; }
  void SetLineColor1(platform::TColor value);
  platform::TColor LineColor2() const { return lineColor2_; }
  void SetLineColor2(platform::TColor value);
  // On: the width follows the columns (StartPos + LineNum x (LineSpace + 2) + 1).
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);

  // Where the double rule in front of digit column i (from 1) stands.
  int ruleX(int column) const { return (column - 1) * (lineSpace_ + 2) + startPos_; }

 protected:
  void paintTo(platform::Canvas& canvas) override;

 private:
  void changeGeometry();
  platform::TColor titleColour(size_t index) const;

  double money_ = 0;
  int lineSpace_ = 24;
  int lineNum_ = 10;
  int startPos_ = 50;
  std::vector<std::string> titleStr_ = {"金额", "千", "百", "十", "万", "千", "百", "十", "元", "角", "分"};
  std::vector<std::string> titleColor_ = {"clYellow", "clLime", "clWhite", "clWhite", "clLime", "clWhite",
                                          "clWhite",  "clLime", "clWhite", "clWhite", "clWhite"};
  platform::TColor moneyColor_ = platform::clYellow;
  bool convertToChinese_ = false;
  platform::TColor lineColor1_ = platform::cl3DDkShadow;
  platform::TColor lineColor2_ = platform::cl3DLight;
  bool autoSize_ = false;
};

}  // namespace cashgate
