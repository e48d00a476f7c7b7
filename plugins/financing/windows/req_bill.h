#pragma once
// The application number (REQBILL) of the financing application lists: the
// edit that asks for one, the master parameter it makes, and the details of
// the master's current application.
#include "services/string_array.h"

class TKxEdit;
class TKxPanel;

namespace loanwell {

class TPBFrameQueryBase;

// edtBillNo "融资申请编号" (100 pixels, Enter moves on) first on the date
// panel, the dates (with the captions given, else their own) right of it.
// The panel widens to 498 pixels, or more when longer captions need it; the
// tool bar's buttons move right of it (to 513, 577 and 641 at 498).
TKxEdit* AddReqBillEdit(TKxPanel* datePanel, const char* beginCaption = nullptr, const char* endCaption = nullptr);
// "REQBILL=" and the edit's trimmed text, also when it is empty.
void AddReqBillParam(services::TStringArray& params, const TKxEdit& edit);
// The detail's parameters become "REQBILL=" and the master's current REQBILL,
// trimmed, and the detail queries.
void LoadDetailByReqBill(TPBFrameQueryBase& master, TPBFrameQueryBase& detail);

}  // namespace loanwell
