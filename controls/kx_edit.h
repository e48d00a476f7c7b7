#pragma once
// The skinned single-line edit: its own frame over a two-pixel ring, a
// background that follows focus and enabled state, a bound caption label, and
// Enter moving on to the next control when asked.
#include <QLineEdit>
#include <functional>

#include "controls/edit_frame_strip.h"
#include "controls/edit_look.h"
#include "platform/gui/canvas_font.h"
#include "platform/gui/control.h"

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TKxCustomEdit : public QLineEdit, public platform::ParentColorFollower {
  Q_OBJECT
  Q_PROPERTY(uint Color READ color WRITE setColor)
  Q_PROPERTY(uint DisabledColor READ disabledColor WRITE setDisabledColor)
  Q_PROPERTY(uint FocusColor READ focusColor WRITE setFocusColor)
  Q_PROPERTY(uint FrameColor READ frameColor WRITE setFrameColor)
  Q_PROPERTY(uint FrameHotColor READ frameHotColor WRITE setFrameHotColor)
  Q_PROPERTY(bool FrameHotTrack READ frameHotTrack WRITE setFrameHotTrack)
  Q_PROPERTY(TSides FrameSides READ frameSides WRITE setFrameSides)
  Q_PROPERTY(bool ParentColor READ parentColor WRITE setParentColor)

 public:
  explicit TKxCustomEdit(QWidget* parent = nullptr);

  // The bound label's text.
  std::string caption() const { return look_.caption(); }
  void setCaption(const std::string& value) { look_.setCaption(value); }
  TBoundLabel* boundLabel() const { return look_.label(); }
  TLabelPosition labelPosition() const { return look_.label() ? look_.label()->position() : lpLeft; }
  void SetLabelPosition(TLabelPosition value);
  int labelSpacing() const { return look_.label() ? look_.label()->spacing() : 8; }
  void setLabelSpacing(int value);
  bool labelVisible() const { return look_.label() && look_.label()->labelVisible(); }
  void setLabelVisible(bool value);
  // The label's font: a copy, so a later change to the edit's font leaves it.
  platform::CanvasFont labelFont() const { return look_.label() ? look_.label()->textFont() : platform::CanvasFont{}; }
  void setLabelFont(const platform::CanvasFont& font);
  bool transparent() const { return look_.label() && look_.label()->transparent(); }
  void setTransparent(bool value);

  platform::TAlignment alignment() const { return alignment_; }
  virtual void SetAlignment(platform::TAlignment value);
  bool allowNull() const { return allowNull_; }
  void setAllowNull(bool value) { allowNull_ = value; }
  TEditCharCase charCase() const { return charCase_; }
  // Typed and pasted text takes the case; so does the text already there.
  void setCharCase(TEditCharCase value);
  // Shown in place of every character; #0 shows the text itself.
  QChar passwordChar() const { return passwordChar_; }
  void setPasswordChar(QChar value);
  bool tabOnEnter() const { return tabOnEnter_; }
  void setTabOnEnter(bool value) { tabOnEnter_ = value; }

  platform::CanvasFont textFont() const { return font_; }
  // With AutoSize the height follows the font.
  void setTextFont(const platform::CanvasFont& font);
  // On: the height is the font's line height plus 8, as a framed edit needs;
  // set at once, on a change of font and when the edit is first shown.
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool value);

  platform::TColor color() const { return look_.color(); }
  virtual void setColor(platform::TColor value) { look_.setColor(value); }
  // Setting Color switches it off.
  bool parentColor() const { return look_.parentColor(); }
  void setParentColor(bool on) { look_.setParentColor(on); }
  void parentColorChanged(platform::TColor value) override { look_.parentColorChanged(value); }
  platform::TColor disabledColor() const { return look_.disabledColor(); }
  void setDisabledColor(platform::TColor value) { look_.setDisabledColor(value); }
  platform::TColor focusColor() const { return look_.focusColor(); }
  void setFocusColor(platform::TColor value) { look_.setFocusColor(value); }
  platform::TColor frameColor() const { return look_.frameColor(); }
  virtual void setFrameColor(platform::TColor value) { look_.setFrameColor(value); }
  platform::TColor frameHotColor() const { return look_.frameHotColor(); }
  void setFrameHotColor(platform::TColor value) { look_.setFrameHotColor(value); }
  bool frameHotTrack() const { return look_.frameHotTrack(); }
  void setFrameHotTrack(bool value) { look_.setFrameHotTrack(value); }
  TSides frameSides() const { return look_.frameSides(); }
  void setFrameSides(TSides value) { look_.setFrameSides(value); }
  bool isHot() const { return look_.isHot(); }
  TKxFrameController* frameController() const { return look_.frameController(); }
  void setFrameController(TKxFrameController* controller) { look_.setFrameController(controller); }

  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

 protected:
  // Kind 0 the focus, 1 the mouse.
  virtual void UpdateFrameState(int kind, bool value);
  // The text's side margins beyond the two-pixel ring.
  virtual void SetEditMargins();
  virtual void DoMouseEnter();
  virtual void DoMouseLeave();

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void applyCharCase();
  void AdjustHeight();

  EditLook look_{*this, TBoundLabel::LeftPlacement::Centred};
  EditFrameStrip frameStrip_{*this};
  platform::CanvasFont font_;
  platform::TAlignment alignment_ = platform::TAlignment::taLeftJustify;
  bool allowNull_ = true, tabOnEnter_ = false, autoSize_ = true;
  TEditCharCase charCase_ = ecNormal;
  QChar passwordChar_;
};

class TKxEdit : public TKxCustomEdit {
  Q_OBJECT
 public:
  using TKxCustomEdit::TKxCustomEdit;
};
