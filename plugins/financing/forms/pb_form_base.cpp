/*
 * Sets the query window's title and removes the click handlers the base gave both maximise
 * buttons.
 */
#include "plugins/financing/forms/pb_form_base.h"

namespace loanwell {

TfrmPBFormBase::TfrmPBFormBase(QWidget* parent) : TfrmContainerBase(parent) {
  setWindowTitle(QStringLiteral("公共模块Form"));
  bt_Max->OnClick = nullptr;
  bt_Max2->OnClick = nullptr;
}

}  // namespace loanwell
