#pragma once
// One key of the on-screen keyboard: a face picture from a strip of state
// pictures (normal, hot, down, disabled), stretched with fixed corners, and
// the legend that Shift and Caps Lock select, optionally with the other legend
// small in the opposite corner.
#include <QImage>
#include <functional>
#include <string>

#include "platform/gui/control.h"

enum TDrawCharNum { dcnOne, dcnTwo };
enum TKeyState { ksUp, ksDown };

class TLmMoreImage : public platform::Control {
  Q_OBJECT
 public:
  explicit TLmMoreImage(QWidget* parent = nullptr);

  const QImage& glyph() const { return glyph_; }
  // Takes a copy; a strip whose width is a multiple of 4 holds four pictures, any other one.
  void setGlyph(const QImage& glyph);
  int numGlyphs() const { return numGlyphs_; }
  void setNumGlyphs(int value);
  int pictureWidth() const { return pictureWidth_; }
  bool transparent() const { return transparent_; }
  void setTransparent(bool value);
  bool stretch() const { return stretch_; }
  void setStretch(bool value);
  int limitWidth() const { return limitWidth_; }
  void setLimitWidth(int value);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool value);
  const platform::CanvasFont& tinyFont() const { return tinyFont_; }
  void setTinyFont(const platform::CanvasFont& font);

  const std::string& lowerStr() const { return lowerStr_; }
  void setLowerStr(const std::string& value);
  const std::string& upperStr() const { return upperStr_; }
  void setUpperStr(const std::string& value);
  TDrawCharNum drawCharNum() const { return drawCharNum_; }
  void setDrawCharNum(TDrawCharNum value) { drawCharNum_ = value; }
  TKeyState shiftState() const { return shiftState_; }
  void setShiftState(TKeyState value);
  TKeyState capsLockState() const { return capsLockState_; }
  void setCapsLockState(TKeyState value);
  bool shiftIsUpper() const { return shiftIsUpper_; }
  void setShiftIsUpper(bool value);
  bool down() const { return down_; }
  void setDown(bool value);

  // UpperStr when the Shift and Caps Lock states select it, else LowerStr.
  const std::string& GetCurrentStr() const;
  // The strip picture the key shows now: 0 normal, 1 hot, 2 down, 3 disabled.
  int pictureIndex() const;

  bool dialogChar(QChar key) override;

  std::function<void()> OnClick;

 protected:
  void paintTo(platform::Canvas& canvas) override;
  void mouseEnterNotify() override;
  void mouseLeaveNotify() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum PressState { psNormal, psDisabled, psPressed };

  void updatePictureWidth();
  void repaintWhenStrip();
  QImage facePicture() const;
  void paintLegends(platform::Canvas& canvas);
  void setLegendState(TKeyState& field, TKeyState value);

  QImage glyph_;
  int numGlyphs_ = 1;
  int pictureWidth_ = 0;
  bool transparent_ = false, stretch_ = false, autoSize_ = false;
  int limitWidth_ = 3;
  platform::CanvasFont tinyFont_;
  std::string lowerStr_, upperStr_;
  TDrawCharNum drawCharNum_ = dcnOne;
  TKeyState shiftState_ = ksUp, capsLockState_ = ksUp;
  bool shiftIsUpper_ = false, down_ = false, mouseOver_ = false;
  PressState pressState_ = psNormal;
};
