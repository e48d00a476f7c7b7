/*
 * Lists the receipts open for financing and turns the ticked rows into one application.
 * CollectTicked gathers ware kind, quantity and receipt list into the selection fields, from which
 * btnApplyClick fills the dialog, and an accepted dialog queries the list again.
 */
#include "plugins/financing/windows/bill/bill_financing_no_apply.h"

#include <QString>

#include "platform/core/float_to_text.h"
#include "platform/core/trim.h"
#include "platform/gui/modal_run.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/windows/apply_button.h"
#include "plugins/financing/windows/bill/bill_financing_apply_dialog.h"
#include "plugins/financing/windows/trade_type.h"

namespace loanwell {
namespace {

bool sameKind(const std::string& a, const std::string& b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// Quotes within the text are doubled: O'1 becomes 'O''1'.
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

}  // namespace

TRZBillFinancingNoApply::TRZBillFinancingNoApply(QWidget* parent) : TPBFrameQueryBase(parent) {
  btnApply = AddApplyButton(*this, "融资申请", 144, [this] { btnApplyClick(); });
}

void TRZBillFinancingNoApply::InitFrame() {
  TPBFrameQueryBase::InitFrame();
  FunctionCode = "71001";
  SetCaption("仓单融资申请");
  SetGridID("PBBillFinancingNoApplyGrid");
  ClearSelection();
}

void TRZBillFinancingNoApply::Query() {
  // Cleared first, so that repeated queries do not pile up trade types.
  Params.Clear();
  Params.Add("TRADETYPE=" + ListTradeTypeCode(ActiveTradeType()));
  TPBFrameQueryBase::Query();
}

void TRZBillFinancingNoApply::ClearSelection() {
  wareKind_.clear();
  bills_.clear();
  wareName_.clear();
  quantity_ = 0;
}

bool TRZBillFinancingNoApply::CollectTicked() {
  ClearSelection();
  if (!DAMemDataTable.active()) return false;
  platform::DataSet& table = DAMemDataTable;
  // Its destructor runs on every return below, the early one included. The row is restored before
  // the controls are enabled again.
  struct Restore {
    platform::DataSet& table;
    int row;
    ~Restore() {
      if (row > 0) table.setRecNo(row);
      table.enableControls();
    }
  } restore{table, table.recNo()};
  table.disableControls();
  for (table.first(); !table.eof(); table.next()) {
    if (table.isNull("CHECK") || table.number("CHECK") == 0) continue;
    const std::string kind = platform::Trim(table.text("WAREKINDID"));
    if (platform::Trim(wareKind_).empty()) {
      wareKind_ = kind;
      wareName_ = platform::Trim(table.text("WARENAME"));
    }
    // After a first row of kind a1, A1 is accepted while B1 ends the walk. The selection is then
    // partly filled, so it counts only when the result is true.
    if (!sameKind(kind, wareKind_)) return false;
    quantity_ += table.isNull("NUM") ? 0 : table.number("NUM");
    bills_ += quoted(platform::Trim(table.text("SOURCEBILLID"))) + ",";
  }
  return quantity_ > 0;
}

void TRZBillFinancingNoApply::btnApplyClick() {
  if (IsEmpty()) return;
  if (!CollectTicked()) {
    GetSelfParams().Message->ShowWarning("m1081");
    return;
  }
  auto dialog = TfrmBase::Create<TfrmPBBillFinancingApplyDialog>(this);
  // The ware of the ticked receipts, not of whatever row has the focus.
  dialog->lblWareID->SetValue(wareName_);
  dialog->lblNum->SetValue(platform::FloatToStr(quantity_));
  // Needs lblNum filled by the line before, as the quantity is read from there.
  dialog->LoadLoan(wareKind_);
  // Cuts off the trailing comma. A true CollectTicked means a quantity above zero and so at least
  // one receipt, hence bills_ is not empty and the length cannot wrap.
  dialog->SetBills(bills_.substr(0, bills_.size() - 1));
  if (platform::runModal(*dialog) == platform::mrOk) DoQuery();
}

}  // namespace loanwell
