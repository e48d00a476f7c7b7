#pragma once
// What the transfer window's pages are built of: named controls at fixed
// places, the bank block most pages repeat (account with its list button,
// bank name, hidden bank ID, trader), and the password rows (the fund
// password, and the panel with the bank's own password that takes its place
// when the bank asks for it).
#include <QRect>
#include <string>

#include "cashgate/core/cur_bank.h"
#include "cashgate/forms/placed_controls.h"
#include "cashgate/transfer/password_edit.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TKxBitBtn;
class TKxButton;
class TKxButtonEdit;
class TKxComboBox;
class TKxCustomMemo;
class TKxDateEdit;
class TKxEdit;
class TKxPanel;

namespace platform {
class Label;
}

namespace cashgate {

class TAmountEdit;
class TransferContext;
class TBankRequest;
struct TransferSettings;

// The pages' grid of places: two columns of a caption and its control, and
// the buttons at the right.
namespace place {
inline QRect label(int column, int row) { return {16 + column * 300, 14 + row * 32, 80, 22}; }
inline QRect field(int column, int row, int width = 180) { return {98 + column * 300, 12 + row * 32, width, 24}; }
inline QRect button(int row) { return {640, 10 + row * 34, 104, 28}; }
}  // namespace place

platform::Label* makeLabel(QWidget* parent, const std::string& name, const char* caption, QRect at);
TKxEdit* makeEdit(QWidget* parent, const std::string& name, QRect at);
TPasswordEdit* makePasswordEdit(QWidget* parent, const std::string& name, QRect at);
TKxButton* makeButton(QWidget* parent, const std::string& name, const char* caption, QRect at);
TKxComboBox* makeList(QWidget* parent, const std::string& name, QRect at);
TKxCustomMemo* makeMemo(QWidget* parent, const std::string& name, QRect at);
TKxDateEdit* makeDateEdit(QWidget* parent, const std::string& name, QRect at);
// longest: the most digits its amount may have.
TAmountEdit* makeAmountEdit(QWidget* parent, const std::string& name, QRect at, int longest);
// A failed check: the box, the focus on the field; always false.
bool refuse(TransferContext& context, const char* text, QWidget* field);
// An amount longer than its edit takes is refused (box, focus, false), never cut.
bool amountFits(TransferContext& context, TAmountEdit* edit);
// The date as the fund server takes it, "yyyymmdd".
std::string compactDateOf(const TKxDateEdit* edit);
// Trimmed texts of an edit and a memo.
std::string trimmedText(const QLineEdit* edit);
std::string trimmedText(const QPlainTextEdit* memo);
// The small button beside a password edit that opens the soft keyboard.
TKxBitBtn* makeKeyboardButton(QWidget* parent, const std::string& name, QRect at);

// txtBankNo<n>, txtBankName<n>, txtBankID<n> and txtTradeNo<n> with their
// captions, in the first two rows. The page acts on the bank it shows here,
// whatever another page picked since.
struct BankBlock {
  BankBlock(QWidget* page, int n);

  // The picked account; the name shows as "BankName(BankID)" where asked.
  void fill(const TBankInfo& bank, bool nameWithId);
  // The account shown, as it was picked (its bank type included).
  const TBankInfo& shown() const { return shown_; }
  std::string bankId() const;
  std::string account() const;
  std::string trader() const;
  // The request's trader (whose request log it writes), bank, account and trader field.
  void fillRequest(TBankRequest& request, const std::string& traderId) const;
  // An account and a trader are there; else the box and the focus, false.
  bool checked(TransferContext& context) const;

  platform::Label* lblBankNo;
  TKxButtonEdit* txtBankNo;
  platform::Label* lblBankName;
  TKxEdit* txtBankName;
  TKxEdit* txtBankID;
  platform::Label* lblTradeNo;
  TKxEdit* txtTradeNo;

 private:
  TBankInfo shown_;
};

// The fund-password row (caption, edit, required mark, keyboard button) and,
// at the same place, the panel PanBankPwdMask<mask> with the bank password.
struct PasswordRows {
  // At a place of the page's grid. fundName names the fund-password edit,
  // bankName the bank's (empty: the row has none).
  PasswordRows(QWidget* page, int column, int row, const std::string& fundName, const std::string& bankName, int mask);

  // The keys the edits take and their lengths, from the settings.
  void Setup(const TransferSettings& settings);
  // The panel shown hides the fund-password row.
  void showBankPassword(bool shown);
  bool bankPasswordShown() const;
  void clear();
  // The edit a query checks: the bank's while its panel shows, else the fund's.
  TPasswordEdit* activeEdit() const;

  platform::Label* lblMoneyPass;
  TPasswordEdit* txtMoneyPass;
  platform::Label* star;
  TKxBitBtn* btnMoneyKey;
  TKxPanel* panBankPwdMask = nullptr;
  TPasswordEdit* txtBankPass = nullptr;
  TKxBitBtn* btnBankKey = nullptr;
};

}  // namespace cashgate
