#pragma once
// The focusable Kx push buttons: a vertical gradient face, a one-pixel frame
// with optional rounded corners, hot tracking of the frame colour, a centred
// caption, dialog default and cancel handling and modal results.
#include <QPointer>
#include <QShortcut>
#include <functional>

#include "controls/frame_controller.h"
#include "platform/gui/control.h"

class TKxCustomButton : public platform::Control {
  Q_OBJECT
  Q_PROPERTY(bool Cancel READ cancel WRITE setCancel)
  Q_PROPERTY(bool Default READ isDefault WRITE setDefault)
  Q_PROPERTY(int ModalResult READ modalResult WRITE setModalResult)
  Q_PROPERTY(uint FlatButtonColor READ flatButtonColor WRITE setFlatButtonColor)
  Q_PROPERTY(uint FrameColor READ frameColor WRITE setFrameColor)
  Q_PROPERTY(uint FrameHotColor READ frameHotColor WRITE setFrameHotColor)
  Q_PROPERTY(bool FrameHotTrack READ frameHotTrack WRITE setFrameHotTrack)
  Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
  Q_PROPERTY(bool RoundStyle READ roundStyle WRITE setRoundStyle)
  // Not settable by name: a frame controller's ParentColor passes the buttons over.
  Q_PROPERTY(bool ParentColor READ parentColor)

 public:
  explicit TKxCustomButton(QWidget* parent = nullptr);
  ~TKxCustomButton() override;

  platform::TAlignment alignment() const { return alignment_; }
  void setAlignment(platform::TAlignment value);
  bool cancel() const { return cancel_; }
  void setCancel(bool value) { cancel_ = value; }
  bool isDefault() const { return default_; }
  void setDefault(bool value);
  int modalResult() const { return modalResult_; }
  void setModalResult(int value) { modalResult_ = value; }
  platform::TColor flatButtonColor() const { return flatButtonColor_; }
  void setFlatButtonColor(platform::TColor value);
  platform::TColor frameColor() const { return frameColor_; }
  void setFrameColor(platform::TColor value);
  platform::TColor frameHotColor() const { return frameHotColor_; }
  void setFrameHotColor(platform::TColor value);
  bool frameHotTrack() const { return frameHotTrack_; }
  void setFrameHotTrack(bool value);
  bool transparent() const { return transparent_; }
  void setTransparent(bool value);
  bool roundStyle() const { return roundStyle_; }
  void setRoundStyle(bool value);
  TKxFrameController* frameController() const { return frameController_; }
  // Leaves the old controller and takes every setting of the new one at once.
  void setFrameController(TKxFrameController* controller);

  bool isHot() const { return hot_; }
  bool isActiveDefault() const { return activeDefault_; }
  // Sets the form's modal result (also when 0), then runs OnClick.
  void click();

  bool dialogKey(int key) override;
  // A plain character the focused control did not use (Alt and the character
  // arrive as a shortcut instead).
  bool dialogChar(QChar key) override;

  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

 protected:
  virtual void DoClick();
  virtual void RedrawPressed(bool pressed);
  virtual void RedrawFocus();
  virtual platform::TRect GetCaptionRect() const;
  virtual void PaintBackground(platform::Canvas& canvas);
  virtual void PaintFrame(platform::Canvas& canvas);
  virtual void PaintCaption(platform::Canvas& canvas);
  // The caption in rect: one line, vertically centred, embossed when disabled.
  void paintCaptionIn(platform::Canvas& canvas, platform::TRect rect);
  bool pressedLook() const { return pressedLook_; }
  // The caption's place before the pressed shift.
  platform::TRect captionArea() const;

  void paintTo(platform::Canvas& canvas) override;
  void mouseEnterNotify() override;
  void mouseLeaveNotify() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void captionChanged() override;

 private:
  void focusChanged(QWidget* now);
  // Without a focused control the Default setting decides.
  void updateActiveDefault(QWidget* focused);
  void setHot(bool hot, bool always);
  void endPress();
  void setColourField(platform::TColor& field, platform::TColor value);

  platform::TAlignment alignment_ = platform::TAlignment::taCenter;
  bool cancel_ = false, default_ = false;
  int modalResult_ = 0;
  platform::TColor flatButtonColor_ = 0xC0C0C0;
  platform::TColor frameColor_ = 0x808080;
  platform::TColor frameHotColor_ = 0x808080;
  bool frameHotTrack_ = false, transparent_ = false, roundStyle_ = true;
  QPointer<TKxFrameController> frameController_;
  bool hot_ = false, pressedLook_ = false, tracking_ = false, spaceDown_ = false;
  bool activeDefault_ = false, clicking_ = false;
  QShortcut* accelerator_;
  QMetaObject::Connection focusWatch_;
};

class TKxButton : public TKxCustomButton {
  Q_OBJECT
 public:
  using TKxCustomButton::TKxCustomButton;
};
