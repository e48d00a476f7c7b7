/*
 * Builds the controls that the transfer pages share and holds the logic of their two repeated
 * blocks. The make functions create a named control at a rectangle of the page's grid and give it
 * the common look. BankBlock shows a picked bank, checks that it is complete and copies it into a
 * request. PasswordRows switches between a fund password and an optional bank password at the same
 * place. Failed checks go through refuse, so each shows a box, moves the focus and yields false.
 */
#include "cashgate/transfer/page_parts.h"

#include "cashgate/core/bank_request.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/keyboard/keyboard_glyph.h"
#include "cashgate/transfer/amount_edit.h"
#include "cashgate/transfer/transfer_context.h"
#include "cashgate/transfer/transfer_settings.h"
#include "controls/bit_btn.h"
#include "controls/button_edit.h"
#include "cashgate/core/log_file.h"
#include "controls/combo_box.h"
#include "controls/date_edit.h"
#include "controls/kx_memo.h"
#include "controls/panel.h"
#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "platform/core/trim.h"
#include "platform/gui/label.h"

namespace cashgate {
namespace {

// The pages' text: 宋体 at 9 points, as the grids and the log have it.
const platform::CanvasFont& pageFont() {
  // Built on first use and shared by the controls made here.
  static const platform::CanvasFont font{"宋体", 9, platform::clWindowText, 0};
  return font;
}

template <class Edit>
Edit* plainEdit(QWidget* parent, const std::string& name, QRect at) {
  auto* edit = Placed<Edit>(parent, name.c_str(), at);
  edit->setLabelVisible(false);  // the captions are labels of their own
  edit->setTextFont(pageFont());
  edit->setAutoSize(false);
  // Set again last, so the rectangle holds whatever the label, font and auto-size calls do to it.
  edit->setGeometry(at);
  return edit;
}

}  // namespace

std::string trimmedText(const QLineEdit* edit) { return platform::Trim(edit->text().toStdString()); }
std::string trimmedText(const QPlainTextEdit* memo) { return platform::Trim(memo->toPlainText().toStdString()); }

platform::Label* makeLabel(QWidget* parent, const std::string& name, const char* caption, QRect at) {
  auto* label = Placed<platform::Label>(parent, name.c_str(), at);
  label->setCaption(caption);
  label->setTransparent(true);
  label->setTextFont(pageFont());
  // Puts the text's end next to its control: in column 0 the caption spans x 16 to 96 and the
  // field starts at 98.
  label->setAlignment(platform::TAlignment::taRightJustify);
  return label;
}

TKxEdit* makeEdit(QWidget* parent, const std::string& name, QRect at) { return plainEdit<TKxEdit>(parent, name, at); }

TPasswordEdit* makePasswordEdit(QWidget* parent, const std::string& name, QRect at) {
  return plainEdit<TPasswordEdit>(parent, name, at);
}

TKxButton* makeButton(QWidget* parent, const std::string& name, const char* caption, QRect at) {
  auto* button = Placed<TKxButton>(parent, name.c_str(), at);
  button->setCaption(caption);
  button->setTextFont(pageFont());
  return button;
}

TKxComboBox* makeList(QWidget* parent, const std::string& name, QRect at) {
  auto* list = Placed<TKxComboBox>(parent, name.c_str(), at);
  list->setComboStyle(csDropDownList);
  list->setTextFont(pageFont());
  list->boundLabel()->setLabelVisible(false);
  return list;
}

TKxCustomMemo* makeMemo(QWidget* parent, const std::string& name, QRect at) {
  auto* memo = Placed<TKxCustomMemo>(parent, name.c_str(), at);
  memo->setTextFont(pageFont());
  memo->boundLabel()->setLabelVisible(false);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return memo;
}

TKxDateEdit* makeDateEdit(QWidget* parent, const std::string& name, QRect at) {
  auto* edit = plainEdit<TKxDateEdit>(parent, name, at);
  edit->SetDate(platform::Today());
  return edit;
}

// The limit is only recorded on the edit; amountFits must be called before the amount is used.
TAmountEdit* makeAmountEdit(QWidget* parent, const std::string& name, QRect at, int longest) {
  auto* edit = plainEdit<TAmountEdit>(parent, name, at);
  edit->SetLongest(longest);
  return edit;
}

// Returns false so that a check can report and fail in one return statement.
bool refuse(TransferContext& context, const char* text, QWidget* field) {
  context.Box(text);
  field->setFocus();
  return false;
}

// The message names the edit's own limit: with 12 it reads "划转金额最多只能输入12位!".
bool amountFits(TransferContext& context, TAmountEdit* edit) {
  if (!edit->TooLong()) return true;
  return refuse(context, platform::Format("划转金额最多只能输入%d位!", edit->Longest()).c_str(), edit);
}

// A date that can't be decoded gives an empty string instead of an exception, so callers must
// expect one.
std::string compactDateOf(const TKxDateEdit* edit) {
  try {
    return compactDate(platform::DecodeDateTime(edit->date()));
  } catch (const std::exception&) {
    return {};
  }
}

TKxBitBtn* makeKeyboardButton(QWidget* parent, const std::string& name, QRect at) {
  auto* button = Placed<TKxBitBtn>(parent, name.c_str(), at);
  button->SetGlyph(KeyboardGlyph());
  // A click leaves the focus in the password edit, and focus moves by key pass the button by.
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip("软键盘");
  return button;
}

BankBlock::BankBlock(QWidget* page, int n) {
  const std::string number = std::to_string(n);
  lblBankNo = makeLabel(page, "lblBankNo" + number, "银行账号", place::label(0, 0));
  txtBankNo = plainEdit<TKxButtonEdit>(page, "txtBankNo" + number, place::field(0, 0));
  txtBankNo->setReadOnly(true);
  txtBankNo->SetHint(TKxCustomButtonEdit::MainButton, "选择银行账号");
  lblBankName = makeLabel(page, "lblBankName" + number, "签约银行", place::label(1, 0));
  txtBankName = makeEdit(page, "txtBankName" + number, place::field(1, 0));
  txtBankName->setMaxLength(25);
  txtBankName->setEnabled(false);
  // Lies under the bank name and stays hidden; it carries the plain ID, which the name may show
  // only in brackets.
  txtBankID = makeEdit(page, "txtBankID" + number, place::field(1, 0));
  txtBankID->hide();
  lblTradeNo = makeLabel(page, "lblTradeNo" + number, "市场账号", place::label(0, 1));
  txtTradeNo = makeEdit(page, "txtTradeNo" + number, place::field(0, 1));
  txtTradeNo->setMaxLength(25);
  txtTradeNo->setReadOnly(true);
}

// With nameWithId, a bank "ABC" with ID "01" shows as "ABC(01)", while bankId still gives "01".
// The trader edit is not touched here, so it has to be filled separately.
void BankBlock::fill(const TBankInfo& bank, bool nameWithId) {
  shown_ = bank;
  txtBankID->setText(QString::fromStdString(bank.BankID));
  txtBankNo->setText(QString::fromStdString(bank.CustBankAcctNo));
  txtBankName->setText(QString::fromStdString(nameWithId ? bank.BankName + "(" + bank.BankID + ")" : bank.BankName));
}

std::string BankBlock::bankId() const { return trimmedText(txtBankID); }
std::string BankBlock::account() const { return trimmedText(txtBankNo); }
std::string BankBlock::trader() const { return trimmedText(txtTradeNo); }

// The two traders have different sources: traderId, from the caller, goes into Paras, and the
// trader edit's text goes into CustTradeID.
void BankBlock::fillRequest(TBankRequest& request, const std::string& traderId) const {
  request.Paras.TraderID = traderId;
  request.BankID = bankId();
  request.SetValue("CustBankAcctNo", account());
  request.SetValue("CustTradeID", trader());
}

// Both failures show the same text; only the field that gets the focus differs.
bool BankBlock::checked(TransferContext& context) const {
  if (account().empty()) return refuse(context, "请选择正确的银行账号!", txtBankNo);
  if (trader().empty()) return refuse(context, "请选择正确的银行账号!", txtTradeNo);
  return true;
}

// The other names come from the edit's name without its first three characters: "txtMoneyPass7"
// gives "lblMoneyPass7", "lblStarMoneyPass7" and "btnKeyMoneyPass7". A name shorter than three
// characters makes substr throw.
PasswordRows::PasswordRows(QWidget* page, int column, int row, const std::string& fundName,
                           const std::string& bankName, int mask) {
  const QRect field = place::field(column, row, 150);
  // QRect::right is the last column inside, x + width - 1: in column 0 the field ends at 247, the
  // key starts at 251 and the star at 277.
  const QRect key(field.right() + 4, field.top(), 24, 24);
  lblMoneyPass = makeLabel(page, "lbl" + fundName.substr(3), "资金密码", place::label(column, row));
  txtMoneyPass = makePasswordEdit(page, fundName, field);
  star = Placed<platform::Label>(page, ("lblStar" + fundName.substr(3)).c_str(), {key.right() + 3, key.top() + 4, 10, 16});
  star->setCaption("*");
  star->setTransparent(true);
  star->setTextFont(platform::CanvasFont{"宋体", 9, platform::clRed, 0});
  btnMoneyKey = makeKeyboardButton(page, "btnKey" + fundName.substr(3), key);
  // The bank pointers stay null from here, which the other methods test for.
  if (bankName.empty()) return;
  // The panel covers caption, edit and key, one pixel taller at top and bottom. In column 0, row 1
  // that is x 16, y 43, 259 by 26, which leaves the star outside it.
  const QRect label = place::label(column, row);
  panBankPwdMask = Placed<TKxPanel>(page, ("PanBankPwdMask" + std::to_string(mask)).c_str(),
                                   label.united(key).adjusted(0, -1, 0, 1));
  panBankPwdMask->SetBorderSides({});
  panBankPwdMask->setParentColor(true);
  // Children are placed relative to the panel, so its position is taken off the page coordinates:
  // the field at (98, 44) becomes (82, 1).
  const QPoint origin = panBankPwdMask->pos();
  makeLabel(panBankPwdMask, "lbl" + bankName.substr(3), "银行密码", label.translated(-origin));
  txtBankPass = makePasswordEdit(panBankPwdMask, bankName, field.translated(-origin));
  btnBankKey = makeKeyboardButton(panBankPwdMask, "btnKey" + bankName.substr(3), key.translated(-origin));
  panBankPwdMask->hide();
}

// The length limits count the masked characters, which are as many as the typed ones.
void PasswordRows::Setup(const TransferSettings& settings) {
  txtMoneyPass->setLettersAllowed(!settings.PassOnlyNumber);
  txtMoneyPass->setMaxLength(settings.MoneyPassMaxLen);
  if (!txtBankPass) return;
  txtBankPass->setLettersAllowed(!settings.PassOnlyNumber);
  txtBankPass->setMaxLength(settings.BankPassMaxLen);
}

void PasswordRows::showBankPassword(bool shown) {
  if (panBankPwdMask) panBankPwdMask->setVisible(shown);
  // Without a bank panel the fund row stays visible even when the bank password is asked for.
  const bool fundShown = !shown || !panBankPwdMask;
  for (QWidget* part : {static_cast<QWidget*>(lblMoneyPass), static_cast<QWidget*>(txtMoneyPass),
                        static_cast<QWidget*>(star), static_cast<QWidget*>(btnMoneyKey)})
    part->setVisible(fundShown);
}

// isHidden looks at the panel's own state; isVisible would also be false while the page itself is
// not on screen.
bool PasswordRows::bankPasswordShown() const { return panBankPwdMask && !panBankPwdMask->isHidden(); }

void PasswordRows::clear() {
  txtMoneyPass->clear();
  if (txtBankPass) txtBankPass->clear();
}

TPasswordEdit* PasswordRows::activeEdit() const { return bankPasswordShown() ? txtBankPass : txtMoneyPass; }

}  // namespace cashgate
