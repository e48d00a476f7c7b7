#pragma once
// The five pages of the signing wizard and their controls, laid out; the
// window gives them their behaviour.
#include <vector>

#include "platform/gui/canvas_font.h"

class QRect;
class QStackedWidget;
class QWidget;
class QGroupBox;
class TKxButton;
class TKxDateEdit;
class TKxEdit;
class TKxLookupComboBox;

namespace platform {
class Label;
}

namespace cashgate {

class TBankPasswordEdit;
class TKxDicEdit;
class TKxMemo;

struct SignPages {
  std::vector<QWidget*> sheets;  // TabSheet1 .. TabSheet5
  // Page 1
  TKxEdit* ed_CustTradeID;
  TKxDicEdit* ded_BankID;
  // Page 2
  TKxEdit* ed_FirmName;
  TKxEdit* ed_CustBankAcctNo;
  TKxDicEdit* ded_Sign;
  TKxDicEdit* ded_MoneyType;
  TKxDicEdit* ded_CustOpenType;
  TKxDicEdit* ded_CardIDType;
  TKxEdit* ed_CardID;
  TKxDicEdit* ded_Area;
  // Page 3
  TBankPasswordEdit* ed_PassWord;
  TKxEdit* ed_FirmBankNo;
  TKxDicEdit* ded_Nationality;
  TKxEdit* ed_FaxNo;
  TKxEdit* ed_TelNo;
  TKxEdit* ed_MoveTel;
  TKxEdit* ed_Email;
  TKxDicEdit* edt_Province;
  TKxDicEdit* edt_City;
  TKxEdit* ed_CustAddress;
  TKxEdit* ed_BankAddress;
  TKxEdit* ed_BranchBank;
  // Page 4
  TKxEdit* edt_AccBankName;
  TKxEdit* ed_PostCode;
  platform::Label* lb_BankSubId;
  TKxLookupComboBox* ed_BankSubId;
  TKxDicEdit* edt_BankIDIn;
  TKxEdit* ed_subBranchBank;
  TKxEdit* ed_Relbankid;
  TKxDicEdit* edt_AcctType;
  TKxDateEdit* det_PreCheckDate;
  QGroupBox* relatedGroup;
  TKxEdit* ed_relname;
  TKxDicEdit* ded_relcardidtype;
  TKxEdit* ed_relcardid;
  TKxMemo* mm_Memo;
  // Page 5
  TKxButton* BitBtn1;
  TKxButton* BitBtn2;
};

// Builds the pages into the stack, every text in the font; the fields of
// pages 1 and 2 start required, the others optional.
SignPages BuildSignPages(QStackedWidget* stack, const platform::CanvasFont& font);
// A named button of the wizard.
TKxButton* WizardButton(QWidget* parent, const char* name, const char* caption, QRect place);

}  // namespace cashgate
