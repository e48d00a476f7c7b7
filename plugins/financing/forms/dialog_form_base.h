#pragma once
// The plug-in's dialogs: their own title bar, a white heading panel with the
// kind of dialog and a sub-title, a body, and OK and Cancel at the bottom
// right. A dialog belongs to whoever made it: closing ends its modal run
// and frees nothing.
#include "controls/bit_btn.h"
#include "plugins/financing/forms/form_container_base.h"
#include "plugins/financing/forms/rz_label.h"

namespace loanwell {

class TfrmDialogFormBase : public TfrmContainerBase {
  Q_OBJECT
 public:
  explicit TfrmDialogFormBase(QWidget* parent = nullptr);

  TKxPanel* PnlTop;               // 46 pixels, white, a groove at its bottom
  platform::ImageBox* ImgLogo;    // across the heading
  TRzLabel* lblFormKind;          // "对话框标题", green, bold
  TRzLabel* lblFormSubKind;       // "子标题"
  TKxContainer* KxContainer1;     // the body, frame width 5
  TKxPanel* PnlBottom;            // 41 pixels
  TKxBitBtn* btnOk;               // "确 定": modal result OK
  TKxBitBtn* btnCancel;           // "取 消": Escape, modal result Cancel

 protected:
  // Centred in the work area, and skinned once more now that its title bar is up.
  void InitForm() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOutButtons();
};

}  // namespace loanwell
