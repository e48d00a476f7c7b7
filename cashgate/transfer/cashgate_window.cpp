/*
 * Hosts the transfer pages, the result grids below them and the status strip, and serves the pages
 * as their context for picking banks, boxes, grids and the keyboard. The first showing runs Setup
 * and then ShowAccounts, which shows tabs by grant and fills pages from the first account. Later a
 * pick in the bank list comes back as a window message and goes to the tab in front. Accounts
 * travel through the shared CurBank() record. SetTraderID must come before the first showing,
 * since the parameter request and the log's name use the trader.
 */
#include "cashgate/transfer/cashgate_window.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTabWidget>

#include "cashgate/bank_list/bank_list.h"
#include "cashgate/controls/red_tab_set.h"
#include "cashgate/core/bank_ini.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/core/log_file.h"
#include "cashgate/core/window_messages.h"
#include "cashgate/entry/host_verify.h"
#include "cashgate/forms/placed_controls.h"
#include "cashgate/forms/io_captions.h"
#include "cashgate/grid/format_db_grid.h"
#include "cashgate/keyboard/soft_keyboard.h"
#include "cashgate/transfer/balance_pages.h"
#include "cashgate/transfer/deposit_page.h"
#include "cashgate/transfer/details_page.h"
#include "cashgate/transfer/exchange_page.h"
#include "cashgate/transfer/input_rules.h"
#include "cashgate/transfer/log_page.h"
#include "cashgate/transfer/market_page.h"
#include "cashgate/transfer/password_page.h"
#include "cashgate/transfer/permissions.h"
#include "cashgate/transfer/result_grids.h"
#include "cashgate/transfer/transfer_page.h"
#include "cashgate/transfer/transfer_requests.h"
#include "controls/combo_box.h"
#include "controls/custom_button.h"
#include "controls/kx_edit.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"
#include "platform/grid/data_grid.h"
#include "platform/gui/label.h"
#include "platform/gui/modal_run.h"

namespace cashgate {
namespace {

constexpr int kWidth = 780, kHeight = 560;
constexpr int kPagesHeight = 262;
constexpr const char* kPrompt = "系统提示";
// The exchange grants are refreshed under this bank ID. The filters in ShowAccounts and PickBank
// spell out the same 999, so they have to change together with it.
constexpr const char* kExchangeBank = "999";
// Parameters that grant nothing leave every money button closed.
constexpr const char* kNoParameters = "资金服务器没有返回系统参数,暂时不能出入金!";

const platform::CanvasFont kSmallFont{"宋体", 9, platform::clWindowText, 0};

}  // namespace

TfrmCashgate::TfrmCashgate() : TfrmNoneForm(nullptr, true, "frmCashgate", "客户端出入金") {
  pageControl_ = Placed<QTabWidget>(PanMore(), "PageControl1", {4, 4, kWidth - 8, kPagesHeight});
  pageControl_->setFont(kSmallFont.toQFont());
  transfer_ = new TransferPage(*this, pageControl_);
  details_ = new DetailsPage(*this, pageControl_);
  password_ = new PasswordPage(*this, pageControl_);
  supervised_ = new SupervisedBalancePage(*this, pageControl_);
  card_ = new CardBalancePage(*this, pageControl_);
  exchange_ = new ExchangePage(*this, pageControl_);
  market_ = new MarketPage(*this, pageControl_);
  // Takes the transfer page by reference, so that page must be created first.
  deposit_ = new DepositPage(*this, *transfer_, pageControl_);
  log_ = new TLogPage(pageControl_);
  log_->setObjectName("TabSheet6");
  // The tab order is the numbering used by setTabVisible, bankPicked and pageChanged, so a page
  // inserted in the middle must be matched in the Page values.
  const std::pair<QWidget*, const char*> pages[] = {
      {transfer_, "出入金"},         {details_, "查询转账明细"}, {password_, "修改资金密码"},
      {supervised_, "查询银行监管余额"}, {card_, "查银行资金余额"},  {exchange_, "购汇结汇"},
      {market_, "查询市场资金"},       {deposit_, "入金登记申请"}, {log_, "日志"},
  };
  for (const auto& [page, caption] : pages) pageControl_->addTab(page, caption);

  // The top is 262 + 8 = 270 and the height 560 - 262 - 36 = 262, so the grids end at 532, 28
  // short of kHeight.
  grids_ = Placed<ResultGrids>(PanMore(), "PanGrids", {4, kPagesHeight + 8, kWidth - 8, kHeight - kPagesHeight - 36});
  hostMenu_ = new QMenu(this);
  tbItem1_ = hostMenu_->addAction("查看出入金状态");
  tbItem1_->setObjectName("TBItem1");
  // Stays disabled until showOneAccount finds the TransferState grant for the account.
  tbItem1_->setEnabled(false);
  buildStatusStrip();
  FormCreate();
  setClientSize(kWidth, kHeight);

  inputRules_ = new InputRules(this);
  inputRules_->applyTo(pageControl_);
  requests_ = std::make_unique<TransferRequests>(this, traderId_);
  // Needs requests_ built first: it is given the same SysParam request that Setup executes.
  permissions_ = std::make_unique<Permissions>(requests_->SysParam);

  // Connected only now, because the first addTab already emits currentChanged, at a time when
  // grids_ and ioKind_ do not exist.
  connect(pageControl_, &QTabWidget::currentChanged, this, [this](int page) { pageChanged(page); });
  connect(tbItem1_, &QAction::triggered, this, [this] { transferState(); });
  connect(grids_->grid(ResultGrid::Details), &platform::DataGrid::cellDoubleClicked, this, [this] { transferState(); });
  deposit_->OnDepositWayChanged = [this] { transfer_->DirectionChanged(); };
}

// Defined where TransferRequests and Permissions are complete types, as deleting them through
// unique_ptr requires.
TfrmCashgate::~TfrmCashgate() = default;

void TfrmCashgate::buildStatusStrip() {
  QWidget* strip = PanStatu();
  ioKind_ = Placed<TRedTabSet>(strip, "RTBIOKind", {4, 1, 200, 22});
  ioKind_->setTextFont(kSmallFont);
  ioKind_->OnClick = [this] { grids_->FilterDetails(ioKind_->TabIndex()); };
  panTips_ = Placed<platform::Label>(strip, "PanTips", {212, 4, 420, 18});
  panTips_->setTransparent(true);
  panTips_->setTextFont(kSmallFont);
  const char* moves[] = {"|<", "<", ">", ">|"};
  for (int i = 0; i < 4; ++i) {
    // Placed from the right edge in steps of 30: i = 0 starts at 776 - 120 = 656, i = 3 at 746.
    auto* move = Placed<TKxButton>(strip, ("btnMove" + std::to_string(i + 1)).c_str(), {kWidth - 4 - (4 - i) * 30, 1, 28, 21});
    move->setCaption(moves[i]);
    move->setTextFont(kSmallFont);
    move->setFocusPolicy(Qt::NoFocus);
    // The index is cast to Move, so the captions above must keep the order of that enum.
    move->OnClick = [this, i] { grids_->Scroll(static_cast<ResultGrids::Move>(i)); };
  }
}

void TfrmCashgate::SetTraderID(const std::string& traderId) {
  traderId_ = traderId;
  const QString text = QString::fromStdString(traderId);
  for (TKxEdit* edit : {transfer_->bank.txtTradeNo, details_->bank.txtTradeNo, password_->txtTradeNo4,
                        supervised_->bank.txtTradeNo, card_->bank.txtTradeNo, exchange_->bank.txtTradeNo,
                        market_->txtTradeNo7, deposit_->bank.txtTradeNo})
    edit->setText(text);
}

void TfrmCashgate::showEvent(QShowEvent* event) {
  TfrmNoneForm::showEvent(event);
  // A spontaneous show comes from the window system, such as a restore after minimizing; it
  // neither re-arms the password warning nor sets anything up.
  if (event->spontaneous()) return;
  passwordWarned_ = false;
  if (setUp_) return;
  // Set before the work starts, since Setup may put up a box and events handled meanwhile can come
  // back to this window.
  setUp_ = true;
  Setup();
  ShowAccounts();
}

void TfrmCashgate::applyCaptions() {
  for (int page = 0; page < pageControl_->count(); ++page)
    LoadIOCaptions(pageControl_->widget(page)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TfrmCashgate::Setup() {
  // Read before the pages are set up, because the balance pages take these settings from the
  // window in their Setup.
  settings_ = ReadTransferSettings();
  applyCaptions();
  transfer_->Setup();
  password_->Setup();
  supervised_->Setup();
  card_->Setup();
  exchange_->Setup();
  market_->Setup();
  deposit_->Setup();

  TQuerySysParam& params = requests_->SysParam;
  params.Paras.TraderID = traderId_;
  params.SetValue("CustTradeID", traderId_);
  // The request logs nothing, so the reason transfers stay closed is told here.
  if (!params.Execute()) {
    // A failed request does not end Setup: grids, captions and accounts are still prepared.
    bankMessage(params.Message, 0);
  } else if (!params.Results.active() || params.Results.isEmpty()) {
    Box(kNoParameters);
  }

  grids_->Format(hostMenu_);
  const std::vector<std::string> captions = ReadSectionValues("MoneyMGKind");
  // All or nothing: six or eight lines leave the built-in captions in place. The deposit and log
  // tabs keep theirs in either case.
  if (captions.size() == 7) {
    for (int page = 0; page < 7; ++page) pageControl_->setTabText(page, QString::fromStdString(captions[page]));
  }
  pageControl_->setCurrentIndex(Transfer);
  for (TKxComboBox* copy : {details_->txtMonMB2, supervised_->txtMonMB3}) {
    copy->setItems(ReadSectionValues("frmCashgatetxtMonMB1"));
  }
}

void TfrmCashgate::ShowAccounts() {
  grids_->FitColumns(ResultGrid::Market);
  permissions_->refresh({Grant::Buy, Grant::Settle}, kExchangeBank);
  // One of the two grants is enough to show the tab.
  pageControl_->setTabVisible(Exchange, permissions_->allows(Grant::Buy) || permissions_->allows(Grant::Settle));
  platform::DataSet& banks = bankUnit().BankListData;
  if (banks.active()) {
    // Bank 999 does not count as a transfer account: a trader whose only row is 999 gets an empty
    // list here, loses the tabs that need an account and lands on the password page.
    banks.setFilter("BANKID<>'999'");
    banks.setFiltered(true);
    if (banks.isEmpty()) {
      for (const Page page : {Transfer, Details, SupervisedBalance, CardBalance, Market, Deposit})
        pageControl_->setTabVisible(page, false);
      pageControl_->setCurrentIndex(Password);
    } else {
      showOneAccount();
    }
  }
  // The name is made from the trader and the local time at the first showing; later entries reach
  // the page through bankLog.
  log_->LoadFile(requests_->TransferMore.Paras.LogDir / requestLogName(traderId_, platform::clock().localNow()));
}

// Runs for a list of any size above zero. The first row always becomes CurBank() and fills the
// password and market pages; the other pages are filled only when it is the sole account.
void TfrmCashgate::showOneAccount() {
  platform::DataSet& banks = bankUnit().BankListData;
  TBankInfo& bank = CurBank();
  try {
    banks.first();
    bank.BankID = banks.text("BankID");
    bank.BankName = banks.text("BankName");
    bank.CustBankAcctNo = banks.text("CustBankAcctNo");
    const std::string moneyType = platform::Trim(banks.text("MoneyType"));
    // A blank money type becomes 0 without reaching StrToInt.
    bank.MoneyType = moneyType.empty() ? 0 : platform::StrToInt(moneyType);
    bank.CompId = banks.text("CompId");
    bank.BankType = settings_.NetBank ? platform::StrToInt(banks.text("BankType")) : 0;
    if (settings_.NetBank) bank.Url = banks.text("Url");
    password_->ShowFor(bank);
    market_->ShowFor(bank);
    permissions_->refresh({Grant::TransferIn, Grant::TransferOut, Grant::Fee}, bank.BankID);
    // The filter has already left out 999. With two or more accounts left the user has to choose,
    // and a page gets its account through BankPicked.
    if (banks.recordCount() != 1) return;
    permissions_->refresh({Grant::SupervisedBalance, Grant::CardBalance, Grant::MarketFunds, Grant::Application,
                           Grant::TransferState, Grant::UnionPayIn, Grant::UnionPayOut},
                          bank.BankID);
    const bool stateAllowed = permissions_->allows(Grant::TransferState);
    tbItem1_->setEnabled(stateAllowed);
    grids_->formatter(ResultGrid::Details).SetMenuItemEnabled("TBItem1", stateAllowed);
    pageControl_->setTabVisible(SupervisedBalance, permissions_->allows(Grant::SupervisedBalance));
    pageControl_->setTabVisible(CardBalance, permissions_->allows(Grant::CardBalance));
    pageControl_->setTabVisible(Market, permissions_->allows(Grant::MarketFunds));
    pageControl_->setTabVisible(Deposit, permissions_->allows(Grant::Application));
    // ShowFor comes after the refreshes above, because a page may read the grants there and, like
    // the balance pages, not refresh them itself.
    transfer_->ShowFor(bank);
    details_->ShowFor(bank);
    supervised_->ShowFor(bank);
    card_->ShowFor(bank);
    deposit_->ShowFor(bank);
    exchange_->ShowFor(bank);
    pageControl_->setCurrentIndex(Transfer);
  } catch (const std::exception&) {
    // An account that cannot be read leaves the fields empty, as the login gave them.
  }
}

bool TfrmCashgate::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !passwordWarned_ && setUp_) {
    // Once per showing: a box of its own would activate the window again.
    passwordWarned_ = true;
    // The length is taken after trimming and in bytes: 8 pass, 9 bring the box.
    if (platform::Trim(CurBank().LoginPwd).size() > 8) Box("您的密码长度大于8位,请先修改您的资金密码!");
  }
  return TfrmNoneForm::event(event);
}

void TfrmCashgate::pageChanged(int page) {
  const bool ownGrid = page >= SupervisedBalance && page <= Deposit;
  static constexpr ResultGrid kOwnGrids[] = {ResultGrid::Money, ResultGrid::CardMoney, ResultGrid::RateMore,
                                             ResultGrid::Market, ResultGrid::InMore};
  // The table starts at SupervisedBalance and follows the tab order: the market tab, index 6,
  // takes entry 6 - 3 = 3, ResultGrid::Market. Pages outside the range share the details grid, the
  // only one the kind tabs filter.
  grids_->Show(ownGrid ? kOwnGrids[page - SupervisedBalance] : ResultGrid::Details);
  ioKind_->setVisible(!ownGrid);
}

void TfrmCashgate::PickBank(QWidget* edit) {
  platform::DataSet& banks = bankUnit().BankListData;
  if (banks.active()) {
    // The list's data set is shared, and an earlier pick on another tab may have left the opposite
    // filter, so it is set anew each time.
    banks.setFilter(pageControl_->currentIndex() == Exchange ? "BANKID='999'" : "BANKID<>'999'");
    banks.setFiltered(true);
  }
  // The library owns the list and frees it when it closes; a pick comes back by this window's handle.
  TfrmBankList& list = TfrmBankList::Instance();
  list.OwnerWnd = handle();
  list.NetBank = settings_.NetBank;
  list.PlaceUnder(edit);
  platform::runModal(list);
}

void TfrmCashgate::bankPicked() {
  // The message names no bank, so CurBank() must hold the pick before it is sent. The tab in front
  // when it arrives receives it.
  const TBankInfo& bank = CurBank();
  switch (pageControl_->currentIndex()) {
    case Transfer: transfer_->BankPicked(bank); break;
    case Details: details_->BankPicked(bank); break;
    case SupervisedBalance: supervised_->BankPicked(bank); break;
    case CardBalance: card_->BankPicked(bank); break;
    case Exchange: exchange_->BankPicked(bank); break;
    case Deposit: deposit_->BankPicked(bank); break;
    default: break;
  }
}

void TfrmCashgate::transferState() {
  platform::DataSet& rows = grids_->rows(ResultGrid::Details);
  // The grant is tested again here because a double click on the grid gets this far without
  // passing the menu item's enabled state.
  if (!permissions_->allows(Grant::TransferState) || !rows.active() || rows.isEmpty()) return;
  std::string waterId, tradeType;
  try {
    waterId = rows.text("CompWaterID");
    tradeType = rows.text("TradeType");
  } catch (const std::exception&) {
    return;  // rows without the transfer's number cannot be asked about
  }
  // Asks the bank whose rows are on show, as ShowRows noted it; CurBank() may have changed since.
  details_->QueryTransferState(detailsBank_, waterId, tradeType);
}

void TfrmCashgate::bankLog(const std::string& block, int level) { log_->AppendBlock(block, level); }

void TfrmCashgate::bankMessage(const std::string& text, int) {
  // Trimming serves the test alone: a blank text brings up no box, any other is shown as it came.
  if (!platform::Trim(text).empty()) Box(text);
}

platform::LResult TfrmCashgate::handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) {
  const auto* text = wParam >= 1 ? reinterpret_cast<const std::string*>(wParam) : nullptr;
  // The same message carries either this code or a string's address in wParam, so the code is
  // tested before wParam is read as a pointer. The string stays the sender's; nothing here frees
  // it.
  if (msg == WM_BANKMSG && wParam == kBankPicked) {
    bankPicked();
  } else if (msg == WM_BANKMSG && text) {
    bankMessage(*text, static_cast<int>(lParam));
  } else if (msg == WM_BANKLOG && text) {
    bankLog(*text, static_cast<int>(lParam));
  } else if (msg == WM_SYSCOMMAND && wParam == SC_DRAGMOVE) {
    startDragMove();
  }
  return 0;
}

void TfrmCashgate::startDragMove() {
  drag_.begin(this, QCursor::pos());
  // Without the desktop's own move the window follows the pointer until the button is let go.
  if (drag_.following()) qApp->installEventFilter(this);
}

bool TfrmCashgate::eventFilter(QObject* watched, QEvent* event) {
  // The filter sits on the whole application, so the window follows the pointer over child
  // controls too, until a button release removes it. The events still go on to the base filter.
  if (drag_.following()) {
    if (event->type() == QEvent::MouseMove) drag_.follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    if (event->type() == QEvent::MouseButtonRelease) {
      drag_.end();
      qApp->removeEventFilter(this);
    }
  }
  return TfrmNoneForm::eventFilter(watched, event);
}

bool TfrmCashgate::Verify() { return CheckCashgateVerify(handle()); }

int TfrmCashgate::Box(const std::string& text, int flags) { return ShowMessageBox(text, flags, kPrompt); }

void TfrmCashgate::ShowRows(ResultGrid grid, const TBankTransfer& query) {
  grids_->ShowRows(grid, query.Results);
  if (grid == ResultGrid::Details) detailsBank_ = query.BankID;
}

void TfrmCashgate::OpenKeyboard(QWidget* edit) {
  if (!edit->isEnabled() || !edit->isVisibleTo(this)) return;
  // ShowSoftKeyboard is not told which edit is meant, so the focus has to be on it beforehand.
  edit->setFocus();
  const QPoint at = QCursor::pos();
  // Opens to the left of the pointer by the width of the old-password edit and 10 below it: with
  // the pointer at 500, 300 and an edit 120 wide, at 380, 310.
  ShowSoftKeyboard(this, true, at.x() - password_->txtOldPass->width(), at.y() + 10);
}

void TfrmCashgate::ClearTips() { panTips_->setCaption(""); }

}  // namespace cashgate
