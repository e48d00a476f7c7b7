#pragma once
// The financing dialogs' base: a dialog that reaches the plug-in's parameters.
#include "plugins/financing/core/params.h"
#include "plugins/financing/forms/dialog_form_base.h"

namespace loanwell {

class TfrmPBDialogFormBase : public TfrmDialogFormBase {
  Q_OBJECT
 public:
  using TfrmDialogFormBase::TfrmDialogFormBase;

  static TSelfParams& GetSelfParams() { return loanwell::GetSelfParams(); }
};

}  // namespace loanwell
