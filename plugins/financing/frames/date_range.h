#pragma once
// The panel of a master query's date range, at the left of the master's tool
// bar: a begin and an end date, whose Enter moves on. Enter in the end date
// also runs the query.
#include <functional>

#include "platform/core/date_time.h"
#include "services/string_array.h"

class TKxDateEdit;
class TKxPanel;
class QWidget;

namespace loanwell {

class TDateRange {
 public:
  // The panel goes on toolBar, whose buttons move right of it (to 328, 392 and 456).
  explicit TDateRange(QWidget* toolBar);

  TKxPanel* RzPanel1;
  TKxDateEdit* edtBeginDate;  // "开始日期"
  TKxDateEdit* edtEndDate;    // "结束日期"
  std::function<void()> OnEndDateEnter;

  void SetDates(platform::TDateTime date);
  // Clears params, then "BEGINDATE=yyyymmdd" and "ENDDATE=yyyymmdd".
  void BuildParams(services::TStringArray& params) const;
};

// The host's trade date; today without a host.
platform::TDateTime TradeDate();

}  // namespace loanwell
