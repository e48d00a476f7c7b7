#pragma once
// The library's transfer window, "客户端出入金": nine pages (money in and out,
// the queries, the password change, the exchange, the deposit application and
// the log) over the grid area that shows the queries' rows. It takes its
// settings from Bank.ini, asks the fund server once what the trader may do at
// each bank, follows the bank account the trader picks, shows the requests'
// messages and logs them on its log page.
#include <memory>
#include <string>

#include "cashgate/core/bank_owner.h"
#include "cashgate/forms/none_form.h"
#include "cashgate/transfer/transfer_context.h"
#include "cashgate/transfer/transfer_settings.h"
#include "platform/gui/window_drag.h"
#include "platform/window/window_handle.h"

class QMenu;
class QAction;
class QTabWidget;
class TKxButton;

namespace platform {
class Label;
}

namespace cashgate {

class BalancePage;
class CardBalancePage;
class DepositPage;
class DetailsPage;
class ExchangePage;
class InputRules;
class MarketPage;
class PasswordPage;
class Permissions;
class ResultGrids;
class SupervisedBalancePage;
class TLogPage;
class TRedTabSet;
class TransferPage;

class TfrmCashgate : public TfrmNoneForm,
                     public BankOwner,
                     public platform::MessageReceiver,
                     public TransferContext {
  Q_OBJECT
 public:
  // The pages in their order on the page control.
  enum Page { Transfer, Details, Password, SupervisedBalance, CardBalance, Exchange, Market, Deposit, Log };

  TfrmCashgate();
  ~TfrmCashgate() override;

  // The trader the window works for; before it is shown.
  void SetTraderID(const std::string& traderId);

  QTabWidget* PageControl() const { return pageControl_; }
  TransferPage& transferPage() const { return *transfer_; }
  DetailsPage& detailsPage() const { return *details_; }
  PasswordPage& passwordPage() const { return *password_; }
  SupervisedBalancePage& supervisedBalancePage() const { return *supervised_; }
  CardBalancePage& cardBalancePage() const { return *card_; }
  ExchangePage& exchangePage() const { return *exchange_; }
  MarketPage& marketPage() const { return *market_; }
  DepositPage& depositPage() const { return *deposit_; }
  TLogPage& logPage() const { return *log_; }
  ResultGrids& resultGrids() const { return *grids_; }
  TRedTabSet* IOKind() const { return ioKind_; }
  QAction* TBItem1() const { return tbItem1_; }

  // BankOwner: what the requests report.
  void bankLog(const std::string& block, int level) override;
  void bankMessage(const std::string& text, int level) override;
  // WM_BANKMSG (a picked account, or a text to show), WM_BANKLOG, and the
  // bank list's move of this window.
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override;

  // TransferContext
  const std::string& TraderID() const override { return traderId_; }
  const TransferSettings& Settings() const override { return settings_; }
  Permissions& Grants() override { return *permissions_; }
  TransferRequests& Requests() override { return *requests_; }
  bool Verify() override;
  int Box(const std::string& text, int flags = 0) override;
  void ShowRows(ResultGrid grid, const TBankTransfer& query) override;
  void PickBank(QWidget* edit) override;
  void OpenKeyboard(QWidget* edit) override;
  void ClearTips() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildStatusStrip();
  // Bank.ini, the requests, the system parameters, the grids and the lists.
  void Setup();
  // Permissions and pages for the trader's accounts.
  void ShowAccounts();
  void showOneAccount();
  void applyCaptions();
  void pageChanged(int page);
  void bankPicked();
  void transferState();
  void startDragMove();

  std::string traderId_;
  TransferSettings settings_;
  std::unique_ptr<TransferRequests> requests_;
  std::unique_ptr<Permissions> permissions_;
  QTabWidget* pageControl_;
  TransferPage* transfer_;
  DetailsPage* details_;
  PasswordPage* password_;
  SupervisedBalancePage* supervised_;
  CardBalancePage* card_;
  ExchangePage* exchange_;
  MarketPage* market_;
  DepositPage* deposit_;
  TLogPage* log_;
  ResultGrids* grids_;
  QMenu* hostMenu_;
  QAction* tbItem1_;
  TRedTabSet* ioKind_;
  platform::Label* panTips_;
  InputRules* inputRules_;
  bool setUp_ = false;
  bool passwordWarned_ = false;
  // The bank the details grid's rows are of, which their state is asked at.
  std::string detailsBank_;
  platform::WindowDrag drag_;
};

}  // namespace cashgate
