/*
 * Shows the shared BankListData in a frameless drop-down and copies the chosen record into
 * CurBank. A caller takes the list from Instance, sets OwnerWnd and NetBank, then places and shows
 * it. A double click runs Pick, which fills CurBank, closes the list and only then messages the
 * owner; the message carries no account data. Losing the activation also closes the list, and a
 * left press on the title asks the owner to move. Closing frees the form, whose destructor clears
 * the pointer behind Instance and Current.
 */
#include "cashgate/bank_list/bank_list.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

#include "cashgate/bank_list/place_under.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/core/window_messages.h"
#include "cashgate/grid/format_db_grid.h"
#include "platform/core/text_to_number.h"
#include "platform/gui/system_colours.h"

namespace cashgate {
namespace {

constexpr int kClientWidth = 385, kClientHeight = 131;
constexpr int kFrame = 2;
constexpr int kTitleHeight = 20;
constexpr platform::TColor kFrameColour = 0x404040;

// Deletion on close is deferred to the event loop, so this still points to a closed list until the
// destructor has run.
TfrmBankList* instance = nullptr;

std::vector<platform::GridColumn> bankColumns() {
  auto column = [](const char* field, const char* caption, int width, platform::TAlignment alignment) {
    platform::GridColumn c;
    c.fieldName = field;
    c.caption = caption;
    c.width = width;
    c.alignment = alignment;
    return c;
  };
  using platform::TAlignment;
  std::vector<platform::GridColumn> columns = {
      column("BankID", "银行编号", 64, TAlignment::taCenter),
      column("BankName", "银行名称", 110, TAlignment::taLeftJustify),
      column("CustBankAcctNo", "客户银行帐号", 130, TAlignment::taLeftJustify),
      column("MoneyType", "币种", 70, TAlignment::taCenter),
      column("CompId", "市场公司编号", 80, TAlignment::taLeftJustify),
  };
  // The stored code is shown as text, "1" as "1.美元". The indexes here follow the order of the list
  // above.
  columns[3].lookup = {{"0", "0.人民币"}, {"1", "1.美元"}, {"2", "2.港元"}};
  // Hidden from the user only; Pick reads CompId from the data set, not from the grid.
  columns[4].visible = false;
  return columns;
}

platform::TRect screenRect(const QRect& r) { return platform::TRect::fromQRect(r); }

}  // namespace

TfrmBankList& TfrmBankList::Instance() {
  if (!instance) instance = new TfrmBankList();
  return *instance;
}

TfrmBankList* TfrmBankList::Current() { return instance; }

TfrmBankList::TfrmBankList()
    : grid_(new platform::DataGrid(this)), titlePanel_(new QWidget(this)), formatter_(std::make_unique<TFormatDBGrid>()) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("银行列表"));

  grid_->setObjectName(QStringLiteral("DBGridBank"));
  formatter_->SetDBGrid(grid_);
  formatter_->ApplyGridParam(grid_);
  // Read back after ApplyGridParam, so that only autoWidth changes.
  platform::GridOptions options = grid_->options();
  options.autoWidth = true;
  grid_->setOptions(options);
  grid_->setColumns(bankColumns());
  grid_->setDataSet(&bankUnit().BankListData);
  // The clicked cell is not passed on: Pick reads the data set's current record.
  connect(grid_, &platform::DataGrid::cellDoubleClicked, this, [this] { Pick(); });

  titlePanel_->setAutoFillBackground(true);
  QPalette palette = titlePanel_->palette();
  palette.setColor(QPalette::Window, QColor(0xE8, 0xE8, 0xE8));
  titlePanel_->setPalette(palette);
  caption_ = new QLabel(QStringLiteral("  双击选择银行"), titlePanel_);
  // The label covers most of the panel, so both are watched; the close button is not, and its
  // clicks get through.
  caption_->installEventFilter(this);
  titlePanel_->installEventFilter(this);
  closeButton_ = new QToolButton(titlePanel_);
  closeButton_->setText(QStringLiteral("×"));
  closeButton_->setAutoRaise(true);
  connect(closeButton_, &QToolButton::clicked, this, &QWidget::close);
  resize(kClientWidth, kClientHeight);
  layOut();
}

// The title panel keeps the bottom edge at any size; the grid takes what is left.
void TfrmBankList::layOut() {
  // At 385 by 131 the inner width is 381, the title starts at 131 - 2 - 20 = 109 and the grid is
  // 107 high. From a height of 24 down the title stays at 2 and the grid's height is 0.
  const int inner = width() - 2 * kFrame;
  const int titleTop = std::max(kFrame, height() - kFrame - kTitleHeight);
  grid_->setGeometry(kFrame, kFrame, inner, std::max(0, titleTop - kFrame));
  titlePanel_->setGeometry(kFrame, titleTop, inner, kTitleHeight);
  caption_->setGeometry(0, 0, std::max(0, inner - kTitleHeight), kTitleHeight);
  closeButton_->setGeometry(inner - kTitleHeight, 0, kTitleHeight, kTitleHeight);
}

void TfrmBankList::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  layOut();
}

TfrmBankList::~TfrmBankList() {
  if (instance == this) instance = nullptr;
}

void TfrmBankList::PlaceUnder(QWidget* control) {
  const QRect area(control->mapToGlobal(QPoint(0, 0)), control->size());
  const QScreen* screen = control->screen() ? control->screen() : QGuiApplication::primaryScreen();
  // The result may be smaller than size(); resizeEvent then lays out the children again.
  const platform::TRect placed = placeUnder(screenRect(area), size(), screenRect(screen->availableGeometry()));
  setGeometry(placed.toQRect());
}

void TfrmBankList::Pick() {
  platform::DataSet& banks = bankUnit().BankListData;
  // Without a record the list stays open and the owner hears nothing.
  if (!banks.active() || banks.isEmpty()) return;
  TBankInfo& bank = CurBank();
  // The order of the reads decides what a throw leaves behind: one at MoneyType keeps the new id,
  // name and account number, and the old CompId.
  try {
    bank.BankID = banks.text("BankID");
    bank.BankName = banks.text("BankName");
    bank.CustBankAcctNo = banks.text("CustBankAcctNo");
    const std::string moneyType = banks.text("MoneyType");
    bank.MoneyType = moneyType.empty() ? 0 : platform::StrToInt(moneyType);
    bank.CompId = banks.text("CompId");
    // Otherwise BankType and Url keep what CurBank held before.
    if (NetBank) {
      bank.BankType = platform::StrToInt(banks.text("BankType"));
      bank.Url = banks.text("Url");
    }
  } catch (const std::exception&) {
    // As the original: what could be read is kept, the pick goes on.
  }
  // Copied first and used last: the owner's handler may run events that free this form, so no
  // member is touched after close.
  const platform::WindowHandle owner = OwnerWnd;
  close();
  platform::sendMessage(owner, WM_BANKMSG, kBankPicked, 0);
}

void TfrmBankList::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Fills everything; the children cover all but a margin of kFrame pixels, which stays visible as
  // the border.
  painter.fillRect(rect(), platform::toQColor(kFrameColour));
}

bool TfrmBankList::event(QEvent* event) {
  // The visibility test keeps a list that is already hidden, as after Pick's close, from being
  // closed again.
  if (event->type() == QEvent::WindowDeactivate && isVisible()) close();
  return Form::event(event);
}

bool TfrmBankList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    platform::sendMessage(OwnerWnd, WM_SYSCOMMAND, SC_DRAGMOVE, 0);
    // The press is used up here, so the label and panel do not see it.
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace cashgate
