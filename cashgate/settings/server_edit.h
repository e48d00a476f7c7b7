#pragma once
// The server window ("系统设置"): one server of the list window's rows,
// added (with "添加下一个" to add more) or changed. Only the rows change;
// the list window writes them.
#include "cashgate/forms/none_form.h"
#include "platform/data/data_set.h"

class QCheckBox;
class TKxEdit;
class TKxNumericEdit;

namespace cashgate {

class TfrmConfig : public TfrmNoneForm {
  Q_OBJECT
 public:
  enum Mode { mdAdd = 0, mdModify = 1 };

  TfrmConfig();
  // Before showing; to change, the current row shows.
  void SetServer(platform::DataSet* rows, int mode);

 private:
  void buildControls();
  void btnOkClick();

  platform::DataSet* rows_ = nullptr;
  int mode_ = mdAdd;
  TKxEdit* txtServerName_;
  TKxEdit* txtServerIP_;
  TKxNumericEdit* txtPort_;
  QCheckBox* chkNext_;
};

}  // namespace cashgate
