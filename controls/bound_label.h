#pragma once
// The caption label an edit, memo or combo box carries beside itself. It
// stands above or to the left of its control and follows the control's
// parent, visibility and enabled state.
#include <QPointer>
#include <QShortcut>
#include <string>

#include "platform/gui/control.h"

enum TLabelPosition { lpAbove, lpLeft };

class TBoundLabel : public platform::Control {
  Q_OBJECT
 public:
  // Where the label stands beside its control on the left: centred on the
  // control's height, or level with its top plus 4 (the memo's).
  enum class LeftPlacement { Centred, TopPlus4 };

  // Takes the owner's object name as caption and follows the name while the caption is that name.
  TBoundLabel(QWidget* owner, LeftPlacement leftPlacement);

  QWidget* focusControl() const { return owner_; }
  TLabelPosition position() const { return position_; }
  int spacing() const { return spacing_; }
  // Moves the label beside the owner, keeping its size.
  void place(TLabelPosition position, int spacing);
  // The label shows only while this is on and the owner is visible.
  bool labelVisible() const { return labelVisible_; }
  void setLabelVisible(bool value);
  // A font of its own; the label sizes itself to it and stands anew.
  void setLabelFont(const platform::CanvasFont& font);
  bool transparent() const { return transparent_; }
  void setTransparent(bool value);
  // A plain accelerator character the focused control left unused.
  bool dialogChar(QChar key) override;

 protected:
  void paintTo(platform::Canvas& canvas) override;
  void captionChanged() override;
  void parentLookChanged() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void autoSize();
  void replace() { place(position_, spacing_); }
  void followVisibility();
  // The caption's accelerator focuses the control the label stands for.
  bool focusOwner();

  QPointer<QWidget> owner_;
  std::string ownerName_;
  LeftPlacement leftPlacement_;
  TLabelPosition position_ = lpLeft;
  int spacing_ = 8;
  bool labelVisible_ = true, transparent_ = true;
  QShortcut* accelerator_;
};
