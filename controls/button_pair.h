#pragma once
// The two small glyph buttons inside a button edit: the main button and an
// optional alt button beside it. A press first gives the focus to the focus
// control, so the edit's exit checks run before the click.
#include <QPointer>
#include <functional>

#include "controls/control_button.h"

class TKxButtonPair : public platform::Control {
  Q_OBJECT
 public:
  explicit TKxButtonPair(QWidget* parent = nullptr);

  TKxControlButton* mainButton() const { return main_; }
  TKxControlButton* altButton() const { return alt_; }
  QWidget* focusControl() const { return focusControl_; }
  void setFocusControl(QWidget* control) { focusControl_ = control; }
  bool flat() const { return flat_; }
  void SetFlat(bool value);
  platform::TColor frameColor() const { return frameColor_; }
  void SetFrameColor(platform::TColor value);
  // Its own colour and both buttons'.
  void SetColor(platform::TColor value);
  // The sum of the widths of the shown buttons.
  int buttonsWidth() const;
  // Main at the left, the alt button after it; both as high as the pair less one.
  void LayoutButtons();

  std::function<void()> OnButtonClick;
  std::function<void()> OnAltBtnClick;

 protected:
  // Its colour behind the buttons, which paint only their glyphs.
  void paintTo(platform::Canvas& canvas) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TKxControlButton* CreateButton();
  // The focus control is set and could hold the focus.
  bool takesFocus() const;
  // False when the press must not become a click because the focus could not be moved.
  bool ButtonMouseDown();
  // A click goes on only while the focus control still holds the focus it was given.
  bool focusHeld() const;

  TKxControlButton* main_ = nullptr;
  TKxControlButton* alt_ = nullptr;
  QPointer<QWidget> focusControl_;
  bool flat_ = false;
  platform::TColor frameColor_ = platform::clBtnShadow;
};
