/*
 * Builds the wizard's pages in order and hands back pointers to the controls, which stay owned by
 * their Qt parents. PageBuilder carries the font and does the setup common to most fields;
 * controls that do not fit its pattern are set up by hand. Object names matter beyond this code,
 * since the signing checks find fields by them. No signals are connected here.
 */
#include "cashgate/signing/sign_pages.h"

#include <QGroupBox>
#include <QStackedWidget>

#include "cashgate/controls/dic_edit.h"
#include "cashgate/controls/kx_memo.h"
#include "cashgate/signing/bank_password_edit.h"
#include "cashgate/signing/required_mark.h"
#include "controls/custom_button.h"
#include "controls/date_edit.h"
#include "controls/kx_edit.h"
#include "controls/lookup_combo/lookup_combo.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/label.h"

namespace cashgate {
namespace {

// Two columns of fields and a wide one, rows 38 pixels apart.
constexpr int kLeft = 140, kRight = 480, kNarrow = 200, kWideRight = 210, kWide = 550;
// Row r starts at y = 18 + 38r, so row 2 is at 94 and ends at 118, 14 pixels above row 3. The
// right column (480 + 210) and the wide fields (140 + 550) both end at x = 690.
constexpr int kHeight = 24;
QRect left(int row) { return {kLeft, 18 + row * 38, kNarrow, kHeight}; }
QRect right(int row) { return {kRight, 18 + row * 38, kWideRight, kHeight}; }
QRect wide(int row) { return {kLeft, 18 + row * 38, kWide, kHeight}; }

// Holds its own copy of the font, which it gives to every page and field it makes.
class PageBuilder {
 public:
  explicit PageBuilder(const platform::CanvasFont& font) : font_(font) {}

  QWidget* page(QStackedWidget* stack, const char* name, const char* caption) {
    auto* sheet = new platform::CustomPanel(stack);
    sheet->setObjectName(name);
    sheet->setWindowTitle(QString::fromUtf8(caption));  // its tab's text; the tabs stay hidden
    sheet->setBevelOuter(platform::TBevelCut::bvNone);
    sheet->setParentColor(true);
    sheet->setTextFont(font_);
    // The order of the calls fixes the stack index: the first page built has index 0, while the
    // checks count pages from 1.
    stack->addWidget(sheet);
    return sheet;
  }

  template <class T>
  T* field(QWidget* parent, const char* name, const char* caption, QRect place, bool required = false) {
    auto* control = new T(parent);
    control->setObjectName(name);
    control->setTextFont(font_);
    control->setGeometry(place);
    control->setCaption(caption);
    control->setLabelFont(font_);
    // Has to come after setLabelFont, which would overwrite the maroon and with it the required
    // mark. With required false it also sets the label to the window-text colour and lets the edit
    // stay empty.
    MarkRequired(control, required);
    return control;
  }

  TKxDicEdit* dic(QWidget* parent, const char* name, const char* caption, const char* dicName, QRect place,
                  bool required = false) {
    auto* edit = field<TKxDicEdit>(parent, name, caption, place, required);
    // The edit is tied to its dictionary by name, so the name must match the one the dictionary is
    // stored under.
    edit->SetUDic(dicName);
    return edit;
  }

 private:
  platform::CanvasFont font_;
};

}  // namespace

// The parent owns the button. The caller connects its click.
TKxButton* WizardButton(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new TKxButton(parent);
  button->setObjectName(name);
  button->setCaption(caption);
  button->setGeometry(place);
  return button;
}

SignPages BuildSignPages(QStackedWidget* stack, const platform::CanvasFont& font) {
  PageBuilder b(font);
  // Every pointer starts null, so a control left unassigned can be recognised.
  SignPages p{};

  QWidget* page = b.page(stack, "TabSheet1", "选择签约银行");
  // sheets is filled in the same order as the stack, so an index into one serves for the other.
  p.sheets.push_back(page);
  p.ed_CustTradeID = b.field<TKxEdit>(page, "ed_CustTradeID", "交易账号", {300, 110, kNarrow, kHeight}, true);
  // The user cannot type here, so the account has to be set by code.
  p.ed_CustTradeID->setReadOnly(true);
  p.ded_BankID = b.dic(page, "ded_BankID", "银行类型", "BankID", {300, 160, kNarrow, kHeight}, true);

  page = b.page(stack, "TabSheet2", "常规必填项");
  p.sheets.push_back(page);
  p.ed_FirmName = b.field<TKxEdit>(page, "ed_FirmName", "交易商名称", wide(0), true);
  // Not among the names in CheckGeneralStep, so its check on "next" rests on this mark.
  p.ed_CustBankAcctNo = b.field<TKxEdit>(page, "ed_CustBankAcctNo", "银行账号", left(1), true);
  p.ded_Sign = b.dic(page, "ded_Sign", "账户类型", "BankAccType", right(1), true);
  p.ded_MoneyType = b.dic(page, "ded_MoneyType", "币种", "MoneyType", left(2), true);
  p.ded_CustOpenType = b.dic(page, "ded_CustOpenType", "客户类别", "CustOpenType", right(2), true);
  p.ded_CardIDType = b.dic(page, "ded_CardIDType", "证件类型", "CardIDType", left(3), true);
  p.ed_CardID = b.field<TKxEdit>(page, "ed_CardID", "证件编号", right(3), true);
  p.ded_Area = b.dic(page, "ded_Area", "区域", "Area", left(4), true);

  page = b.page(stack, "TabSheet3", "其它填写项一");
  p.sheets.push_back(page);
  // From here on fields start optional, and a later MarkRequired can change that one by one.
  p.ed_PassWord = b.field<TBankPasswordEdit>(page, "ed_PassWord", "银行密码", left(0));
  p.ed_FirmBankNo = b.field<TKxEdit>(page, "ed_FirmBankNo", "交易商银行编号", right(0));
  p.ded_Nationality = b.dic(page, "ded_Nationality", "国籍/地区", "Nationality", left(1));
  p.ed_FaxNo = b.field<TKxEdit>(page, "ed_FaxNo", "传真", right(1));
  p.ed_TelNo = b.field<TKxEdit>(page, "ed_TelNo", "电话号码", left(2));
  p.ed_MoveTel = b.field<TKxEdit>(page, "ed_MoveTel", "手机", right(2));
  p.ed_Email = b.field<TKxEdit>(page, "ed_Email", "电子邮件", left(3));
  p.edt_Province = b.dic(page, "edt_Province", "省", "Province", left(4));
  // Uses the City dictionary, which GetCityByProvince replaces for the chosen province.
  p.edt_City = b.dic(page, "edt_City", "市", "City", right(4));
  p.ed_CustAddress = b.field<TKxEdit>(page, "ed_CustAddress", "客户地址", wide(5));
  p.ed_BankAddress = b.field<TKxEdit>(page, "ed_BankAddress", "开户银行地址", wide(6));
  p.ed_BranchBank = b.field<TKxEdit>(page, "ed_BranchBank", "开户行分行", wide(7));

  page = b.page(stack, "TabSheet4", "其它填写项二");
  p.sheets.push_back(page);
  p.edt_AccBankName = b.field<TKxEdit>(page, "edt_AccBankName", "开户银行", wide(0));
  p.ed_PostCode = b.field<TKxEdit>(page, "ed_PostCode", "邮政编码", left(1));
  // A separate label carries the required mark for the combo beside it, and CheckNextStep looks it
  // up under this object name.
  p.lb_BankSubId = new platform::Label(page);
  p.lb_BankSubId->setObjectName("lb_BankSubId");
  p.lb_BankSubId->setCaption("银行行号");
  p.lb_BankSubId->setTextFont(font);
  p.lb_BankSubId->setTransparent(true);
  p.lb_BankSubId->setAlignment(platform::TAlignment::taRightJustify);
  // Right-aligned in x 372 to 472, which leaves 8 pixels before the combo at 480. Its top is 60, 4
  // pixels below the top of row 1, to centre the lower label on the field.
  p.lb_BankSubId->setGeometry(kRight - 8 - 100, 18 + 38 + 4, 100, 18);
  // Set up by hand because it shows no label of its own and MarkRequired would pass over it.
  p.ed_BankSubId = new TKxLookupComboBox(page);
  p.ed_BankSubId->setObjectName("ed_BankSubId");
  p.ed_BankSubId->setTextFont(font);
  p.ed_BankSubId->setLabelVisible(false);  // lb_BankSubId stands for it
  p.ed_BankSubId->setGeometry(right(1));
  p.edt_BankIDIn = b.dic(page, "edt_BankIDIn", "开户行标识", "AccBankId", left(2));
  p.ed_Relbankid = b.field<TKxEdit>(page, "ed_Relbankid", "联行行号", right(2));
  p.ed_subBranchBank = b.field<TKxEdit>(page, "ed_subBranchBank", "开户行支行", wide(3));
  p.edt_AcctType = b.dic(page, "edt_AcctType", "账号类型", "AcctType", left(4));
  p.det_PreCheckDate = b.field<TKxDateEdit>(page, "det_PreCheckDate", "预约有效期", right(4));
  p.det_PreCheckDate->SetText("2013-06-18");
  p.relatedGroup = new QGroupBox("授权代理人(法人)", page);
  p.relatedGroup->setFont(font.toQFont());
  // Takes the place of rows 5 and 6: y runs from 202 to 266, and the memo below starts at 280.
  p.relatedGroup->setGeometry(24, 18 + 5 * 38 - 6, 676, 64);
  // Positions in the group count from its own corner, so the grid helpers do not apply. The last
  // field ends at 666, inside the width of 676.
  p.ed_relname = b.field<TKxEdit>(p.relatedGroup, "ed_relname", "姓名", {62, 28, 120, kHeight});
  // Shares the CardIDType dictionary with ded_CardIDType on page 2, so a change to its entries
  // shows in both.
  p.ded_relcardidtype = b.dic(p.relatedGroup, "ded_relcardidtype", "证件类型", "CardIDType", {270, 28, 140, kHeight});
  p.ed_relcardid = b.field<TKxEdit>(p.relatedGroup, "ed_relcardid", "证件号码", {500, 28, 166, kHeight});
  // Made without MarkRequired, so its label keeps the colour of the given font.
  p.mm_Memo = new TKxMemo(page);
  p.mm_Memo->setObjectName("mm_Memo");
  p.mm_Memo->setTextFont(font);
  p.mm_Memo->setGeometry(kLeft, 18 + 7 * 38 - 4, kWide, 44);
  p.mm_Memo->setCaption("备注");
  p.mm_Memo->setLabelFont(font);

  page = b.page(stack, "TabSheet5", "执行签约");
  p.sheets.push_back(page);
  // The two buttons are 116 wide with a gap of 28 between them: 232 to 348 and 376 to 492.
  p.BitBtn1 = WizardButton(page, "BitBtn1", "执行签约", {232, 140, 116, 36});
  p.BitBtn2 = WizardButton(page, "BitBtn2", "取消", {376, 140, 116, 36});
  return p;
}

}  // namespace cashgate
