#pragma once
// The query window of a master list above its details: each list in a query
// frame, the details following the master's current row.
#include <string>

#include "plugins/financing/frames/master_detail.h"
#include "plugins/financing/frames/pb_frame_query_base.h"
#include "plugins/financing/forms/pb_form_base.h"

namespace loanwell {

class TfrmPBMasterQueryBase : public TfrmPBFormBase {
  Q_OBJECT
 public:
  explicit TfrmPBMasterQueryBase(QWidget* parent = nullptr);

  TPBFrameQueryBase* PBFrameMaster;  // its export button hidden
  TPBFrameQueryBase* PBFrameSub;     // its tool bar hidden
  QSplitter* Splitter;

  // Kind 0 prepares the frame and builds its grid id, 1 sets its function
  // code, 2 its caption (word-replaced); other kinds do nothing.
  void SetMasterInfo(int kind, const std::string& value) { TMasterDetail::SetInfo(*PBFrameMaster, kind, value); }
  void SetSubInfo(int kind, const std::string& value) { TMasterDetail::SetInfo(*PBFrameSub, kind, value); }

 protected:
  // Fills the detail for the master's current row.
  virtual void LoadDetail() {}

 private:
  TMasterDetail pair_;
};

}  // namespace loanwell
