#pragma once
// A read-only "caption | value" cell of a printed form: the caption on a
// tinted cell at the left, a rule, the value on the control's colour at the
// right, all in a frame on chosen sides. Child controls go into the value cell.
#include <QPointer>
#include <string>

#include "controls/frame_controller.h"
#include "controls/html_label.h"
#include "controls/sides.h"
#include "platform/gui/control.h"

class TKxLabelGrid : public platform::Control {
  Q_OBJECT
  Q_PROPERTY(uint DisabledColor READ disabledColor WRITE setDisabledColor)
  Q_PROPERTY(uint FocusColor READ focusColor WRITE setFocusColor)
  Q_PROPERTY(uint FrameColor READ frameColor WRITE setFrameColor)
  Q_PROPERTY(TSides FrameSides READ frameSides WRITE setFrameSides)

 public:
  explicit TKxLabelGrid(QWidget* parent = nullptr);
  ~TKxLabelGrid() override;

  virtual std::string GetValue() const { return value_; }
  void SetValue(const std::string& value);

  platform::TColor focusColor() const { return focusColor_; }
  void setFocusColor(platform::TColor value) { store(focusColor_, value); }
  platform::TColor frameColor() const { return frameColor_; }
  void setFrameColor(platform::TColor value) { store(frameColor_, value); }
  platform::TColor disabledColor() const { return disabledColor_; }
  void setDisabledColor(platform::TColor value) { store(disabledColor_, value); }
  TSides frameSides() const { return frameSides_; }
  // Children move to the new value cell.
  void setFrameSides(TSides value);
  TKxFrameController* frameController() const { return frameController_; }
  // Leaves the old controller and takes every setting of the new one at once.
  void setFrameController(TKxFrameController* controller);

  int captionWidth() const { return captionWidth_; }
  // 0 hides the caption cell.
  void setCaptionWidth(int value) { store(captionWidth_, value); }
  int captionMargin() const { return captionMargin_; }
  void setCaptionMargin(int value) { store(captionMargin_, value); }
  platform::TAlignment captionAlignment() const { return captionAlignment_; }
  void setCaptionAlignment(platform::TAlignment value) { store(captionAlignment_, value); }
  platform::CanvasFont valueFont() const { return valueFont_; }
  void setValueFont(const platform::CanvasFont& font);
  platform::TAlignment valueAlignment() const { return valueAlignment_; }
  void setValueAlignment(platform::TAlignment value) { store(valueAlignment_, value); }
  int valueMargin() const { return valueMargin_; }
  void setValueMargin(int value) { store(valueMargin_, value); }
  TTextLayout valueLayout() const { return valueLayout_; }
  void setValueLayout(TTextLayout value) { store(valueLayout_, value); }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool value) { store(wordWrap_, value); }

  // The value cell, where child controls are laid out.
  platform::TRect alignClientRect() const override;

 protected:
  void paintTo(platform::Canvas& canvas) override;
  void changeEvent(QEvent* event) override;

 private:
  template <class T>
  void store(T& field, const T& value) {
    if (field == value) return;
    field = value;
    update();
  }
  void paintCaption(platform::Canvas& canvas);
  void paintValue(platform::Canvas& canvas);

  platform::TColor focusColor_ = 0xF0F0F0;
  platform::TColor frameColor_ = 0x808080;
  TSides frameSides_ = TSides::all();
  QPointer<TKxFrameController> frameController_;
  int captionWidth_ = 100;
  int captionMargin_ = 10;
  std::string value_;
  platform::CanvasFont valueFont_;
  platform::TAlignment valueAlignment_ = platform::TAlignment::taLeftJustify;
  int valueMargin_ = 10;
  platform::TAlignment captionAlignment_ = platform::TAlignment::taCenter;
  TTextLayout valueLayout_ = tlCenter;
  bool wordWrap_ = false;
  platform::TColor disabledColor_ = 0xF0F0F0;
};
