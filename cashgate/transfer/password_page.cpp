/*
 * Lays out the rows of the password change, checks what was typed and sends the change. Setup()
 * takes the letter and length limits from the context's settings, and ShowFor() keeps the bank's
 * id until btnOk4Click() puts it into the request. A click on the confirm button runs
 * checkInputs(), fills the request that lives in the context and executes it. Once that succeeds,
 * the login password in CurBank() is replaced and the edits are emptied.
 */
#include "cashgate/transfer/password_page.h"

#include "cashgate/core/cur_bank.h"
#include "cashgate/transfer/transfer_context.h"
#include "cashgate/transfer/transfer_requests.h"
#include "cashgate/transfer/transfer_settings.h"
#include "controls/bit_btn.h"
#include "controls/kx_edit.h"
#include "platform/core/format.h"
#include "platform/gui/label.h"

namespace cashgate {
namespace {

// A password row: caption, edit and the keyboard button beside it.
TPasswordEdit* passwordRow(QWidget* page, TransferContext& context, const std::string& name, const char* caption,
                           int row, platform::Label*& label) {
  // Cuts the leading "txt" off the edit's name, so "txtOldPass" gives "lblOldPass" and
  // "btnKeyOldPass"; a name shorter than three characters would make substr throw.
  label = makeLabel(page, "lbl" + name.substr(3), caption, place::label(0, row));
  const QRect field = place::field(0, row, 150);
  TPasswordEdit* edit = makePasswordEdit(page, name, field);
  // QRect::right() is left + width - 1: a field 150 wide at x = 100 ends at 249, so its button
  // starts at 253.
  TKxBitBtn* key = makeKeyboardButton(page, "btnKey" + name.substr(3), {field.right() + 4, field.top(), 24, 24});
  key->OnClick = [&context, edit] { context.OpenKeyboard(edit); };
  return edit;
}

}  // namespace

PasswordPage::PasswordPage(TransferContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName("TabSheet3");
  lblTradeNo4 = makeLabel(this, "lblTradeNo4", "市场账号", place::label(0, 0));
  txtTradeNo4 = makeEdit(this, "txtTradeNo4", place::field(0, 0));
  txtTradeNo4->setReadOnly(true);
  txtOldPass = passwordRow(this, context_, "txtOldPass", "旧密码", 1, lblOldPass);
  txtOldPass->setMaxLength(10);
  txtNewPass1 = passwordRow(this, context_, "txtNewPass1", "新密码", 2, lblNewPass1);
  txtNewPass2 = passwordRow(this, context_, "txtNewPass2", "确认新密码", 3, lblNewPass2);
  // Stays blank until Setup() writes the length limit into it.
  lblNewPassHint = makeLabel(this, "lblNewPassHint", "", {place::field(0, 2).right() + 40, place::label(0, 2).top(), 260, 22});
  lblNewPassHint->setAlignment(platform::TAlignment::taLeftJustify);
  btnOk4 = makeButton(this, "btnOk4", "确  认", place::button(0));
  btnClear4 = makeButton(this, "btnClear4", "重  填", place::button(1));
  btnOk4->OnClick = [this] { btnOk4Click(); };
  btnClear4->OnClick = [this] { Clear(); };
}

void PasswordPage::Setup() {
  const TransferSettings& settings = context_.Settings();
  txtOldPass->setLettersAllowed(!settings.PassOnlyNumber);
  // New passwords are digits, whatever the other edits take.
  for (TPasswordEdit* edit : {txtNewPass1, txtNewPass2}) edit->setMaxLength(settings.MoneyPassMaxLen);
  lblNewPassHint->setCaption(platform::Format("(新密码只能输入%d位以内数字)", settings.MoneyPassMaxLen));
}

void PasswordPage::ShowFor(const TBankInfo& bank) { bankId_ = bank.BankID; }

void PasswordPage::Clear() {
  txtOldPass->clear();
  txtNewPass1->clear();
  txtNewPass2->clear();
  txtTradeNo4->setFocus();
}

bool PasswordPage::checkInputs() {
  if (trimmedText(txtTradeNo4).empty()) return refuse(context_, "请选择正确的银行账号!", txtTradeNo4);
  if (trimmedText(txtOldPass).empty()) return refuse(context_, "旧密码不正确,请核实!", txtOldPass);
  // Five characters are refused and six pass. This check and the comparison below read the text
  // the edits hold, not typedPassword().
  if (trimmedText(txtNewPass1).size() <= 5) return refuse(context_, "为了您资金的安全,新密码不能小于6位!", txtNewPass1);
  if (trimmedText(txtNewPass1) != trimmedText(txtNewPass2))
    return refuse(context_, "输入的两次新密码不匹配,请重试!", txtNewPass2);
  return true;
}

void PasswordPage::btnOk4Click() {
  if (!checkInputs()) return;
  TModifyMoneyPassWord& change = context_.Requests().ModifyPassword;
  change.Paras.TraderID = context_.TraderID();
  change.BankID = bankId_;
  change.SetValue("CustTradeID", trimmedText(txtTradeNo4));
  change.SetValue("CustMoneyPwd", txtOldPass->typedPassword());
  change.SetValue("NCustMoneyPwd", txtNewPass2->typedPassword());
  // A failed change leaves the edits filled and the kept login password as it was.
  if (!change.Execute()) return;
  // The login password is the trader's, whichever bank the change was made at.
  CurBank().LoginPwd = txtNewPass2->typedPassword();
  // Comes last, because the line above still reads txtNewPass2.
  Clear();
}

}  // namespace cashgate
