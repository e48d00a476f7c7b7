#pragma once
// The financing query windows' shared look: the master's part of the
// splitter 210 pixels high, the container without a frame.
namespace loanwell {

class TfrmPBMasterQueryBase;

void LayOutQueryWindow(TfrmPBMasterQueryBase& window);

}  // namespace loanwell
