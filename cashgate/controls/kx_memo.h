#pragma once
// The library's memo: the skinned memo with the properties of its caption
// label, and a longest text in GBK bytes.
#include "controls/kx_memo.h"

namespace cashgate {

class TKxMemo : public TKxCustomMemo {
  Q_OBJECT
 public:
  explicit TKxMemo(QWidget* parent = nullptr);

  int labelSpacing() const { return boundLabel()->spacing(); }
  void setLabelSpacing(int value) { boundLabel()->place(boundLabel()->position(), value); }
  bool labelVisible() const { return boundLabel()->labelVisible(); }
  void setLabelVisible(bool value) { boundLabel()->setLabelVisible(value); }
  void setLabelFont(const platform::CanvasFont& font) { boundLabel()->setLabelFont(font); }
  bool transparent() const { return boundLabel()->transparent(); }
  void setTransparent(bool value) { boundLabel()->setTransparent(value); }

  // 0: no limit. Typing or pasting past it keeps the text's first bytes.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int value);
  std::string text() const { return toPlainText().toStdString(); }

 private:
  void keepToMaxLength();

  int maxLength_ = 0;
};

}  // namespace cashgate
