#pragma once
// The form whose controls lie in one Kx container on a client panel, skinned
// by the host when it is made. Dialogs draw their own title bar: a gradient
// strip with the application's icon, the caption and the close and maximise
// buttons; the user moves the dialog by it and maximises it to the work area
// by a double click.
#include <QRect>
#include <cstdint>

#include "controls/container.h"
#include "controls/control_button.h"
#include "controls/panel.h"
#include "platform/gui/drag_to_move.h"
#include "platform/gui/image_box.h"
#include "plugins/financing/forms/form_base.h"

namespace loanwell {

class TfrmContainerBase : public TfrmBase {
  Q_OBJECT
 public:
  enum TBorderIcon : uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
  using TBorderIcons = uint8_t;
  static constexpr int kTitleHeight = 22;
  // A press on the title this soon after a maximise or restore moves nothing.
  static constexpr uint32_t kMoveGuardMs = 200;

  explicit TfrmContainerBase(QWidget* parent = nullptr) : TfrmContainerBase(parent, false) {}

  TKxPanel* pnlDummyTitle;          // the title bar; shown only on dialogs
  platform::ImageBox* img_AppIcon;  // 16 by 16 at (4, 2)
  TKxControlButton* bt_Close;
  TKxControlButton* bt_Max;   // restores; shown while maximised
  TKxControlButton* bt_Max2;  // maximises
  TKxPanel* pl_Container;     // the client area
  TKxContainer* KxContainer;  // inside it, frame width 5: the form's controls go here

  TBorderIcons BorderIcons() const { return borderIcons_; }
  // Set before the form is made (InitForm); system menu and minimise unless set.
  void SetBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }
  bool CustomTitle() const { return customTitle_; }
  bool Maximized() const { return maximized_; }
  // The bounds a restore goes back to.
  QRect SavedBounds() const { return saved_; }
  // Maximises to the work area, or restores the bounds it had; only with the
  // maximise icon.
  void ToggleMaximized();
  // True while a press on the title would move the form.
  bool TitleMoves() const;

 protected:
  // customTitle: the dialogs' own title bar in place of the window frame.
  TfrmContainerBase(QWidget* parent, bool customTitle);

  // The hook first, the host's skin, then (with the own title) the title
  // bar: frameless, skinned, the caption word-replaced behind four blanks.
  void InitForm() override;
  // Runs before the skin.
  virtual void InitFormHook() {}
  // The title's and the client panel's colours from the host's skin; what
  // the skin lacks keeps its design colour.
  virtual void ApplyFormSkin();
  // With the own title the form gives up the title bar's height the first
  // time (the height is designed with the system's caption, which the title
  // bar replaces); without it the client panel loses its outer bevel.
  void ShowForm() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMaximizeButtons();
  void LayOutTitleButtons();

  bool customTitle_;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize;
  bool maximized_ = false;
  bool toggled_ = false;
  bool heightGiven_ = false;  // the title bar's height, once
  uint32_t toggleTick_ = 0;
  QRect saved_;
  TKxContainer* frame_;  // the 1-pixel frame of a dialog
  platform::DragToMove titleDrag_;
};

}  // namespace loanwell
