#pragma once
// A frame of a master list above its details: the master's query button
// queries the master, and the details follow its current row.
#include <string>

#include "plugins/financing/frames/frame_container_base.h"
#include "plugins/financing/frames/master_detail.h"

namespace loanwell {

class TPBFrameMasterQueryBase : public TFrameContainerBase {
  Q_OBJECT
 public:
  explicit TPBFrameMasterQueryBase(QWidget* parent = nullptr);

  TPBFrameQueryBase* PBFrameMaster;
  TPBFrameQueryBase* PBFrameSub;
  QSplitter* Splitter;

  // Kind 0 prepares the frame and builds its grid id, 1 sets its function
  // code, 2 its caption (word-replaced).
  void SetMasterInfo(int kind, const std::string& value) { TMasterDetail::SetInfo(*PBFrameMaster, kind, value); }
  void SetSubInfo(int kind, const std::string& value) { TMasterDetail::SetInfo(*PBFrameSub, kind, value); }
  // The master's query; the details of its first row follow.
  void QueryMaster();

 protected:
  // Fills the detail for the master's current row (sender: the master frame).
  virtual void LoadDetail(TPBFrameQueryBase* sender) {}

 private:
  TMasterDetail pair_;
};

}  // namespace loanwell
