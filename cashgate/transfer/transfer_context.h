#pragma once
// What the transfer window's pages ask of the window: the trader, the
// settings, the permissions and requests it holds, the caller's veto, the
// message box, the result grids, the bank list and the soft keyboard.
#include <string>

class QWidget;

namespace cashgate {

class Permissions;
class TBankTransfer;
struct TransferRequests;
struct TransferSettings;

enum class ResultGrid { Details, Money, CardMoney, RateMore, Market, InMore };

class TransferContext {
 public:
  virtual ~TransferContext() = default;

  virtual const std::string& TraderID() const = 0;
  virtual const TransferSettings& Settings() const = 0;
  virtual Permissions& Grants() = 0;
  virtual TransferRequests& Requests() = 0;
  // Asks the caller before money moves; false: the caller said no (and was shown).
  virtual bool Verify() = 0;
  // A box captioned "系统提示" with the MB_ flags; the button pressed.
  virtual int Box(const std::string& text, int flags = 0) = 0;
  // A query's rows into its result grid; the rows are of the query's bank.
  virtual void ShowRows(ResultGrid grid, const TBankTransfer& query) = 0;
  // The bank list under a bank-account edit; a pick comes back as WM_BANKMSG.
  virtual void PickBank(QWidget* edit) = 0;
  // Focuses the edit and opens the soft keyboard for it.
  virtual void OpenKeyboard(QWidget* edit) = 0;
  // Empties the tip panel of the status strip.
  virtual void ClearTips() = 0;
};

}  // namespace cashgate
