#pragma once
// The skinned memo: the edit's frame and colours over a plain-text edit, caret
// line and column as properties, and a report after every move of the caret.
#include <QPlainTextEdit>
#include <functional>

#include "controls/edit_look.h"
#include "platform/gui/canvas_font.h"
#include "platform/gui/control.h"

class TKxCustomMemo : public QPlainTextEdit, public platform::ParentColorFollower {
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
  explicit TKxCustomMemo(QWidget* parent = nullptr);

  std::string caption() const { return look_.caption(); }
  void setCaption(const std::string& value) { look_.setCaption(value); }
  TBoundLabel* boundLabel() const { return look_.label(); }
  void SetLabelPosition(TLabelPosition value);
  bool tabOnEnter() const { return tabOnEnter_; }
  void setTabOnEnter(bool value) { tabOnEnter_ = value; }
  platform::CanvasFont textFont() const { return font_; }
  void setTextFont(const platform::CanvasFont& font);

  // The caret's line and column, both counted from 1. Lines are the text's own
  // lines, not the wrapped rows on screen.
  int GetLine() const;
  // Moves the caret to the start of the line and scrolls it to the top; a line that does not exist is ignored.
  void SetLine(int line);
  int GetColumn() const;
  // Moves the caret within its line; below 1 or beyond the line's end + 1 is ignored.
  void SetColumn(int column);

  platform::TColor color() const { return look_.color(); }
  void setColor(platform::TColor value) { look_.setColor(value); }
  // Setting Color switches it off.
  bool parentColor() const { return look_.parentColor(); }
  void setParentColor(bool on) { look_.setParentColor(on); }
  void parentColorChanged(platform::TColor value) override { look_.parentColorChanged(value); }
  platform::TColor disabledColor() const { return look_.disabledColor(); }
  void setDisabledColor(platform::TColor value) { look_.setDisabledColor(value); }
  platform::TColor focusColor() const { return look_.focusColor(); }
  void setFocusColor(platform::TColor value) { look_.setFocusColor(value); }
  platform::TColor frameColor() const { return look_.frameColor(); }
  void setFrameColor(platform::TColor value) { look_.setFrameColor(value); }
  platform::TColor frameHotColor() const { return look_.frameHotColor(); }
  void setFrameHotColor(platform::TColor value) { look_.setFrameHotColor(value); }
  bool frameHotTrack() const { return look_.frameHotTrack(); }
  void setFrameHotTrack(bool value) { look_.setFrameHotTrack(value); }
  TSides frameSides() const { return look_.frameSides(); }
  void setFrameSides(TSides value) { look_.setFrameSides(value); }
  bool isHot() const { return look_.isHot(); }
  TKxFrameController* frameController() const { return look_.frameController(); }
  void setFrameController(TKxFrameController* controller) { look_.setFrameController(controller); }

  std::function<void(int line, int column)> OnLineColChange;
  std::function<void(bool hasSelection, bool hasText)> OnClipboardChange;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  // Before the memo scrolls for a turn of the wheel towards or away from the user.
  std::function<void()> OnMouseWheelDown;
  std::function<void()> OnMouseWheelUp;

 protected:
  virtual void DoLineColChange();
  virtual void DoClipboardChange();

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  EditLook look_{*this, TBoundLabel::LeftPlacement::TopPlus4};
  platform::CanvasFont font_;
  bool tabOnEnter_ = false;
  bool reportedOnFirstShow_ = false;
  // The wheel's turn not yet scrolled: less than a notch, in eighths of a degree.
  int wheelTurned_ = 0;
};
