/*
 * The setters change the look and the timing, the mouse and state events drive the press, and the
 * handlers below are called from both. The painting routines are virtual, so a descendant can
 * replace one part and keep the press and repeat logic.
 */
#pragma once
// A small push button without focus: a glyph, an arrow or a drop-down arrow,
// with optional auto-repeat while held down.
#include <QImage>
#include <functional>
#include <memory>

#include "platform/gui/control.h"
#include "platform/gui/timer.h"

enum TKxControlButtonStyle { cbsNone, cbsLeft, cbsUp, cbsRight, cbsDown, cbsDropDown };

class TKxControlButton : public platform::Control {
  Q_OBJECT
  Q_PROPERTY(uint FrameColor READ frameColor WRITE setFrameColor)
  Q_PROPERTY(bool Flat READ flat WRITE setFlat)
  Q_PROPERTY(int NumGlyphs READ numGlyphs WRITE setNumGlyphs)
  Q_PROPERTY(int Delay READ delay WRITE setDelay)
  Q_PROPERTY(int InitialDelay READ initialDelay WRITE setInitialDelay)
  Q_PROPERTY(bool RepeatClicks READ repeatClicks WRITE setRepeatClicks)

 public:
  explicit TKxControlButton(QWidget* parent = nullptr);
  ~TKxControlButton() override;

  platform::TColor frameColor() const { return frameColor_; }
  void setFrameColor(platform::TColor value);
  bool flat() const { return flat_; }
  void setFlat(bool value);
  const QImage& glyph() const { return glyph_; }
  void setGlyph(const QImage& glyph);
  int numGlyphs() const { return numGlyphs_; }
  void setNumGlyphs(int value);
  int delay() const { return delay_; }
  // Kept in 16 bits, so 70000 is stored as 4464. With 0 a held press repeats once, after the
  // initial delay, and then stops.
  void setDelay(int ms) { delay_ = static_cast<uint16_t>(ms); }
  int initialDelay() const { return initialDelay_; }
  // With 0 the timer is not started, so a held press does not repeat at all.
  void setInitialDelay(int ms) { initialDelay_ = static_cast<uint16_t>(ms); }
  bool repeatClicks() const { return repeatClicks_; }
  // Read when the button is pressed; a change during a press counts from the next one.
  void setRepeatClicks(bool value) { repeatClicks_ = value; }
  TKxControlButtonStyle style() const { return style_; }
  void setStyle(TKxControlButtonStyle value);

  bool isPressed() const { return pressed_; }
  bool isHot() const { return hot_; }

  // Runs on a release inside the button and on each repeat tick while it is held. It may be empty.
  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

 protected:
  void paintTo(platform::Canvas& canvas) override;
  // Called by the arrow and drop-down painters but not by PaintGlyph, so a glyph button has no
  // face of its own.
  virtual void PaintFace(platform::Canvas& canvas, platform::TRect rect);
  virtual void PaintArrowButton(platform::Canvas& canvas, platform::TRect rect);
  virtual void PaintDropDownButton(platform::Canvas& canvas, platform::TRect rect);
  virtual void PaintGlyph(platform::Canvas& canvas, platform::TRect rect);
  // The size of one cell, not of the whole glyph image; an empty size paints nothing.
  virtual QSize GetGlyphSize() const;
  void mouseEnterNotify() override;
  void mouseLeaveNotify() override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void click();
  void endPress();
  void repeatTick();
  // Sets the interval and runs the timer, or stops it at 0.
  void runRepeatTimer(uint16_t ms);
  void setHot(bool hot);

  platform::TColor frameColor_ = platform::clBtnShadow;
  bool flat_ = false;
  QImage glyph_;
  int numGlyphs_ = 1;
  uint16_t delay_ = 100;
  uint16_t initialDelay_ = 400;
  bool repeatClicks_ = false;
  TKxControlButtonStyle style_ = cbsNone;
  // A press sets pressed_ and tracking_, and a release or endPress clears both. hot_ follows the
  // mouse and is also cleared for a moment on release.
  bool pressed_ = false, tracking_ = false, hot_ = false;
  // Null until the first press with repeat on, so its users test it first.
  std::unique_ptr<platform::Timer> repeatTimer_;
};
