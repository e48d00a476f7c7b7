/*
 * Builds the master and detail pair inside KxContainer, hands it LoadDetail as its callback and
 * exposes its frames as members.
 */
#include "plugins/financing/forms/pb_form_master_query_base.h"

namespace loanwell {

TfrmPBMasterQueryBase::TfrmPBMasterQueryBase(QWidget* parent)
    : TfrmPBFormBase(parent), pair_(KxContainer, [this] { LoadDetail(); }) {
  setWindowTitle(QStringLiteral("主从查询基类"));
  KxContainer->setFrameWidth(2);
  PBFrameMaster = pair_.PBFrameMaster;
  PBFrameSub = pair_.PBFrameSub;
  Splitter = pair_.Splitter;
}

}  // namespace loanwell
