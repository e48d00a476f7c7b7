/*
 * Lists the transfers of one bank account in the details grid and, as a separate request, asks for
 * the state of a single transfer and shows it in a box. The list takes its account from the bank
 * block. The state query gets its bank from the caller instead, because the block may have moved
 * to another account since the list was fetched.
 */
#include "cashgate/transfer/details_page.h"

#include "cashgate/core/bank_ini.h"
#include "cashgate/transfer/transfer_context.h"
#include "cashgate/transfer/transfer_requests.h"
#include "controls/bit_btn.h"
#include "controls/button_edit.h"
#include "controls/combo_box.h"
#include "controls/kx_memo.h"
#include "platform/core/format.h"
#include "platform/core/trim.h"

namespace cashgate {

DetailsPage::DetailsPage(TransferContext& context, QWidget* parent)
    : QWidget(parent), bank(this, 2), context_(context) {
  setObjectName("TabSheet2");
  lblMemo2 = makeLabel(this, "lblMemo2", "备注", place::label(1, 1));
  txtMemo2 = makeMemo(this, "txtMemo2", place::field(1, 1));
  txtMonMB2 = makeList(this, "txtMonMB2", place::field(1, 1));
  // The list occupies the same cell as txtMemo2, so showing both would make them overlap.
  txtMonMB2->hide();
  btnOk2 = makeButton(this, "btnOk2", "查  询", place::button(0));
  btnClear2 = makeButton(this, "btnClear2", "重  填", place::button(1));
  bank.txtBankNo->OnButtonClick = [this] { context_.PickBank(bank.txtBankNo); };
  btnOk2->OnClick = [this] { btnOk2Click(); };
  btnClear2->OnClick = [this] { Clear(); };
}

void DetailsPage::ShowFor(const TBankInfo& info) { bank.fill(info, false); }

void DetailsPage::BankPicked(const TBankInfo& info) { bank.fill(info, true); }

void DetailsPage::Clear() {
  txtMemo2->clear();
  bank.txtBankNo->setFocus();
}

void DetailsPage::btnOk2Click() {
  if (bank.trader().empty()) return (void)refuse(context_, "请选择正确的银行账号!", bank.txtTradeNo);
  TQueryTransferMore& query = context_.Requests().TransferMore;
  bank.fillRequest(query, context_.TraderID());
  query.SetValue("MoneyType", "0");
  query.SetValue("Memo", trimmedText(txtMemo2));
  if (!query.Execute()) return;
  // The memo is cleared only after a successful query, so a failed one can be repeated without
  // typing it again.
  txtMemo2->clear();
  bank.txtBankNo->setFocus();
  context_.ShowRows(ResultGrid::Details, query);
}

void DetailsPage::QueryTransferState(const std::string& bankId, const std::string& compWaterId,
                                     const std::string& tradeType) {
  // The state query has no trader in its settings: its request log is named by the date alone.
  TQueryCashgateState& query = context_.Requests().CashgateState;
  query.BankID = bankId;
  query.SetValue("CompWaterID", platform::Trim(compWaterId));
  query.SetValue("CustTradeID", context_.TraderID());
  query.SetValue("TradeType", platform::Trim(tradeType));
  if (!query.Execute()) return;
  std::string waterId, state;
  try {
    query.Results.first();
    // Read before the state, so a reply that lacks only WaterState still shows its serial number.
    waterId = query.Results.text("BankWaterID");
    state = platform::Trim(query.Results.text("WaterState"));
  } catch (const std::exception&) {
    // A reply without the columns shows blanks and the unknown state.
  }
  // The trimmed state is looked up in the WaterState section; a state without an entry there, a
  // blank one for example, shows as "未知".
  context_.Box(platform::Format("银行流水号：%s %s流水状态  ：%s", waterId, std::string("\r\n\r"),
                                ReadIniString("WaterState", state, "未知")));
}

}  // namespace cashgate
