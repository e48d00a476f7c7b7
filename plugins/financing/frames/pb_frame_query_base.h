#pragma once
// The query frame: its grid shows the dataset "dsOne" that the middleware's
// data service answers for the frame's function code and parameters.
#include <string>

#include "platform/data/data_set.h"
#include "plugins/financing/frames/frame_query_base.h"
#include "services/string_array.h"

namespace loanwell {

class TSelfParams;

class TPBFrameQueryBase : public TFrameQueryBase {
  Q_OBJECT
 public:
  explicit TPBFrameQueryBase(QWidget* parent = nullptr);
  ~TPBFrameQueryBase() override;

  // The last result that arrived; the grid shows it.
  platform::DataSet DAMemDataTable;
  // Set by the window: what to ask the middleware for.
  std::string FunctionCode;
  services::TStringArray Params;

  // Nothing for a blank function code. Else asks the data service: an answer
  // fills the table and the host's status bar says how many rows came; a
  // refusal shows the middleware's text and keeps the rows. Busy meanwhile;
  // afterwards the first row is the current one and Queried tells how it
  // went. An error of the call or of the answer reaches the caller.
  void Query() override;
  // The builder's exports, printout and refresh (which queries again).
  void ExportData() override;
  void PreviewData() override;
  void RefreshData() override;
  // Sets CHECK of every row, when the result has that field; the current row stays.
  void SetAllChecked(bool value);
  // The result goes: the grid shows no rows.
  void ClearResult();

  // The rows the last result brought.
  int RecordCount() const { return DAMemDataTable.active() ? DAMemDataTable.recordCount() : 0; }
  // No row shown: none came, or the grid's column filters hide them all. The
  // actions on the current row refuse then, as the current record is not one
  // the trader can see.
  bool IsEmpty() const { return cxGrid->rowCount() == 0; }
  // The host's status bar, not as an error.
  void ShowStatusText(const std::string& text) const;
  static TSelfParams& GetSelfParams();

 signals:
  // After every query that ran, also one that raised.
  void Queried(bool succeeded);

 protected:
  // Also makes the grid builder (with its menu) over the dictionaries, its
  // resources in the default tree, its layouts in the user tree.
  void InitFrame() override;
  // The base's; then the query, when Config.ini's AutoQuery is on.
  void ShowFrame() override;

 private:
  // The call and its answer; false when the middleware refused.
  bool Fetch();
  // Not busy, the first row current, and the news of how it went.
  void EndQueried(bool succeeded);
  void ShowGridInfo();
};

}  // namespace loanwell
