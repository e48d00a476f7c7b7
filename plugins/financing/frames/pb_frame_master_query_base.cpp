/*
 * Offers a master and detail pair as one frame inside the container, exposing the pair's widgets
 * as its own members and sending the pair's detail loads to LoadDetail.
 */
#include "plugins/financing/frames/pb_frame_master_query_base.h"

#include "controls/bit_btn.h"
#include "plugins/financing/core/silent_abort.h"
#include "plugins/financing/frames/pb_frame_query_base.h"

namespace loanwell {

// The lambda reads PBFrameMaster when it is called, so it can be handed over before the body
// assigns that member.
TPBFrameMasterQueryBase::TPBFrameMasterQueryBase(QWidget* parent)
    : TFrameContainerBase(parent), pair_(KxContainer, [this] { LoadDetail(PBFrameMaster); }) {
  PBFrameMaster = pair_.PBFrameMaster;
  PBFrameSub = pair_.PBFrameSub;
  Splitter = pair_.Splitter;
  // Replaces the handler the master set for itself, so a click goes through QueryMaster.
  PBFrameMaster->btnQuery->OnClick = [this] { RunUserOperation([this] { QueryMaster(); }); };
}

void TPBFrameMasterQueryBase::QueryMaster() { PBFrameMaster->DoQuery(); }

}  // namespace loanwell
