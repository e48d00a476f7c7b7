/*
 * Builds the signing wizard in code and takes a trader from choosing a bank to sending the
 * request. The trader's row fills the fields, and leaving the bank or the account type marks which
 * of them are required. Next and Sign copy the controls into plain records for the checks, and
 * only when those pass does a page turn, a web page open or the request go out. While open, the
 * wizard holds the application's exception handler and the shared lookup lists; closeDown gives up
 * both once, before the window is hidden.
 */
#include "cashgate/signing/trader_sign.h"

#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QStackedWidget>

#include "cashgate/controls/dic_edit.h"
#include "cashgate/controls/kx_memo.h"
#include "cashgate/controls/message_boxes.h"
#include "cashgate/core/host_folder.h"
#include "cashgate/core/requests.h"
#include "cashgate/dictionaries/dic_data.h"
#include "cashgate/dictionaries/dic_list.h"
#include "cashgate/dictionaries/repository_manager.h"
#include "cashgate/dictionaries/sql_data.h"
#include "cashgate/signing/bank_password_edit.h"
#include "cashgate/signing/field_rules.h"
#include "cashgate/signing/gbk_length.h"
#include "cashgate/signing/key_filters.h"
#include "cashgate/signing/province_cities.h"
#include "cashgate/signing/required_mark.h"
#include "cashgate/signing/sign_request.h"
#include "cashgate/signing/trader_lookup.h"
#include "cashgate/signing/web_sign.h"
#include "controls/custom_button.h"
#include "controls/date_edit.h"
#include "controls/kx_edit.h"
#include "controls/lookup_combo/lookup_combo.h"
#include "controls/panel.h"
#include "platform/core/ini_file.h"
#include "platform/core/trim.h"
#include "platform/gui/image_box.h"
#include "platform/gui/label.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/open_url.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

// The parts stack up to the height: the pages start at 76, 4 below the header, and end at 428,
// which leaves 56 for the button bar.
constexpr int kWidth = 724, kHeight = 484;
constexpr int kHeaderHeight = 72;
constexpr int kPagesTop = 76, kPagesHeight = 352;
constexpr const char* kPrompt = "系统提示";
constexpr const char* kRequestCode = "10001";
const platform::TColor kActiveStep = 255;  // red

// The trader signing a paper: the header's picture.
QImage signingPicture() {
  QImage picture(44, 44, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(90, 110, 140));
  painter.setBrush(Qt::white);
  painter.drawRect(6, 3, 28, 36);
  // Three lines of writing, at y 11, 17 and 23, inside the sheet.
  for (int y = 11; y <= 23; y += 6) painter.drawLine(11, y, 29, y);
  painter.setPen(QPen(QColor(200, 40, 40), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPoint(25, 31), 6, 6);
  painter.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(40, 18, 30, 36);
  return picture;
}

// The parent owns the label, so callers keep the pointer only if they change it later.
platform::Label* headerLabel(QWidget* parent, const char* name, const char* caption, QRect place,
                             const platform::CanvasFont& font) {
  auto* label = new platform::Label(parent);
  label->setObjectName(name);
  label->setCaption(caption);
  label->setTransparent(true);
  label->setTextFont(font);
  label->setGeometry(place);
  return label;
}

}  // namespace

// The order matters: the pages and buttons must exist before the handlers are attached to them,
// and the punctuation must be read before attachHandlers builds the filter from it.
TFrmTraderSign::TFrmTraderSign() : TfrmNoneForm(nullptr, true, "FrmTraderSign", "交易商签约") {
  PanStatu()->hide();
  buildHeader();
  stack_ = new QStackedWidget(PanMore());
  stack_->setObjectName("RzPageControl1");
  stack_->setGeometry(0, kPagesTop, kWidth, kPagesHeight);
  pages_ = BuildSignPages(stack_, PanMore()->textFont());
  buildButtons();
  FormCreate();
  setClientSize(kWidth, kHeight);

  // The handler in place until now is kept, to be put back by closeDown. From here on errors that
  // reach the application show as a box with the wizard's title.
  previousHandler_ = platform::SetApplicationExceptionHandler(
      [](const std::exception& error) { MessageBoxTC(error.what(), kPrompt, platform::MB_ICONINFORMATION); });
  PublishDicService(std::make_unique<TDic>());
  pages_.ed_PassWord->ClearPassword();
  // The rules exist only once the dictionaries have been loaded; otherwise rules_ gets no data
  // here.
  if (dicData().PtlNeedData) rules_.setDataPacket(*dicData().PtlNeedData);
  // A missing entry gives an empty string, and the filter built from it then refuses nothing.
  punctuation_ = platform::IniFile(HostFolder() + "Bank.ini").readString("OwnSign", "punctuation", "");
  attachHandlers();
  // The first page is already current, so no page change is signalled for it; its step and buttons
  // are set by hand.
  pageChanged();
}

// Covers a wizard destroyed without having been closed. After done() this call does nothing.
TFrmTraderSign::~TFrmTraderSign() { closeDown(); }

void TFrmTraderSign::buildHeader() {
  const platform::CanvasFont font = PanMore()->textFont();
  auto* panel = new TKxPanel(PanMore());
  panel->setObjectName("Panel1");
  panel->setGeometry(0, 0, kWidth, kHeaderHeight);
  panel->setColor(platform::clWhite);
  panel->SetBorderSides({sdBottom});
  platform::CanvasFont title = font;
  title.size = 12;  // 16 pixels
  title.style = platform::fsBold;
  headerLabel(panel, "Label2", "签约流程：", {16, 10, 120, 22}, title);
  static constexpr const char* kSteps[] = {"1.选择签约银行", "2.常规必填项", "3.其它填写项", "4.执行签约"};
  // The steps sit 150 apart, at x 40, 190, 340 and 490; the last ends at 636, left of the picture
  // at 664. Their pointers are kept for pageChanged to recolour.
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Lbl" + std::to_string(i + 1);
    steps_[i] = headerLabel(panel, name.c_str(), kSteps[i], {40 + i * 150, 42, 146, 20}, font);
  }
  platform::CanvasFont note = font;
  note.color = platform::clMaroon;
  headerLabel(panel, "Label3", "注意:红色为必填项!", {470, 12, 180, 20}, note);
  auto* picture = new platform::ImageBox(panel);
  picture->setObjectName("Image1");
  picture->setPicture(signingPicture());
  picture->setGeometry(664, 14, 44, 44);
}

void TFrmTraderSign::buildButtons() {
  auto* bar = new TKxPanel(PanMore());
  bar->setObjectName("Panel2");
  bar->setGeometry(0, kPagesTop + kPagesHeight, kWidth, kHeight - kPagesTop - kPagesHeight);
  bar->SetBorderSides({sdTop});
  bitUp_ = WizardButton(bar, "BitUp", "上一步", {436, 12, 84, 30});
  bitNext_ = WizardButton(bar, "BitNext", "下一步", {528, 12, 84, 30});
  TKxButton* close = WizardButton(bar, "BitBtn3", "关闭", {620, 12, 84, 30});
  bitUp_->OnClick = [this] { platform::RunGuarded([this] { BitUpClick(); }); };
  bitNext_->OnClick = [this] { platform::RunGuarded([this] { BitNextClick(); }); };
  // The this-> is needed, as the local button named close hides the method.
  close->OnClick = [this] { this->close(); };
}

void TFrmTraderSign::attachHandlers() {
  SignPages& p = pages_;
  connect(stack_, &QStackedWidget::currentChanged, this, [this] { pageChanged(); });
  p.ded_BankID->OnExit = [this] { bankChosen(); };
  p.ded_Sign->OnExit = [this] { accountTypeChosen(); };
  p.edt_Province->OnExit = [this] { provinceLeft(); };
  // The branch list is loaded on entering the field and not on leaving one, so the combo's focus
  // event is watched.
  p.ed_BankSubId->installEventFilter(this);
  p.BitBtn1->OnClick = [this] { platform::RunGuarded([this] { SignClick(); }); };
  p.BitBtn2->OnClick = [this] { done(platform::mrCancel); };

  // The limits count GBK bytes, where a Chinese character takes two: 120 bytes for the name hold
  // 60 of them.
  const std::pair<QLineEdit*, int> longest[] = {
      {p.ed_CustTradeID, 15},  {p.ed_CustBankAcctNo, 40}, {p.ed_FirmName, 120},     {p.ed_CardID, 30},
      {p.ed_FaxNo, 20},        {p.ed_MoveTel, 20},        {p.ed_TelNo, 20},         {p.ed_PostCode, 6},
      {p.ed_Email, 30},        {p.ed_CustAddress, 60},    {p.ed_relname, 60},       {p.ed_relcardid, 30},
      {p.ed_BranchBank, 200},  {p.ed_subBranchBank, 200}, {p.edt_Province, 30},     {p.edt_City, 30},
      {p.ed_FirmBankNo, 32},   {p.ed_BankAddress, 100},   {p.edt_AccBankName, 100}, {p.ed_Relbankid, 20},
  };
  for (const auto& [edit, bytes] : longest) LimitGbkLength(edit, bytes);
  p.mm_Memo->setMaxLength(200);

  // The last argument says whether pasting is refused too: it is for names and card numbers, but
  // not for the plain number fields.
  FilterKeys(p.ed_FirmName, RefusedInName, true);
  for (QWidget* number : {p.ed_CustBankAcctNo, p.ed_FaxNo, p.ed_TelNo, p.ed_MoveTel, p.ed_PostCode}) {
    FilterKeys(number, RefusedInNumber, false);
  }
  for (QWidget* card : {p.ed_CardID, p.ed_relcardid}) FilterKeys(card, RefusedInCardNumber, true);
  const std::u32string refused = QString::fromStdString(punctuation_).toStdU32String();
  // The lambda holds its own copy of the characters, as it is called long after this method has
  // returned. They are compared as whole code points, hence the UTF-32 string.
  FilterKeys(p.ed_Relbankid, [refused](char32_t c) { return refused.find(c) != std::u32string::npos; }, false);
  for (QWidget* edit : std::initializer_list<QWidget*>{p.ed_FirmName, p.ed_CustBankAcctNo, p.ed_CardID, p.ed_PassWord,
                                                        p.ed_FaxNo, p.ed_TelNo, p.ed_MoveTel, p.ed_PostCode,
                                                        p.ed_Relbankid, p.ed_relcardid}) {
    ClearClipboardOnRightPress(edit);
  }
}

void TFrmTraderSign::SetTrader(const std::string& account) {
  pages_.ed_CustTradeID->setText(QString::fromStdString(platform::Trim(account)));
  platform::RunGuarded([this] { LookUpTrader(); });
}

// Reads the account back from its edit, already trimmed by SetTrader. A failed reply shows one box
// and leaves the fields as they were; a good reply without a row still goes on and empties them.
void TFrmTraderSign::LookUpTrader() {
  const std::string account = platform::Trim(pages_.ed_CustTradeID->text().toStdString());
  const SqlReply reply = GetSqlData("Bank", TraderSql(account), platform::Trim(pages_.ded_BankID->Value()));
  if (!reply.ok) {
    ShowMessageBox("加载交易商信息失败!" + reply.ReturnCode + reply.ReturnMsg, platform::MB_ICONERROR, kPrompt);
    return;
  }
  for (const auto& [name, value] : TraderFieldValues(reply.packet, account)) {
    // The class of the control decides how the value goes in: a dictionary edit takes it as a
    // code, a plain edit as text. A name that matches neither is passed over.
    if (auto* dic = findChild<TKxDicEdit*>(QString::fromStdString(name))) {
      dic->SetValue(value);
    } else if (auto* edit = findChild<TKxEdit*>(QString::fromStdString(name))) {
      edit->setText(QString::fromStdString(value));
    }
  }
}

// Pages count from 1 here and in the checks, while the stack counts from 0.
int TFrmTraderSign::ActivePage() const { return stack_->currentIndex() + 1; }

void TFrmTraderSign::GoToPage(int page) {
  if (page != ActivePage()) stack_->setCurrentIndex(page - 1);
}

// The stack's index is one less than the page, so forward from page 2 sets index 2, which is page
// 3, and back from page 3 sets index 1, page 2. At either end nothing happens.
void TFrmTraderSign::StepPage(bool forward) {
  const int page = ActivePage();
  if (forward && page < static_cast<int>(pages_.sheets.size())) stack_->setCurrentIndex(page);
  if (!forward && page > 1) stack_->setCurrentIndex(page - 2);
}

// Only the active page's step stands out: a jump back by a check leaves no
// second step marked.
void TFrmTraderSign::pageChanged() {
  const int page = ActivePage();
  bitUp_->setEnabled(page != 1);
  bitNext_->setEnabled(page != 5);
  // Pages 1 and 2 give steps 0 and 1, pages 3 and 4 both give step 2, and page 5 gives step 3.
  const int active = page <= 2 ? page - 1 : page == 5 ? 3 : 2;
  for (int i = 0; i < 4; ++i) {
    platform::CanvasFont font = steps_[i]->textFont();
    font.color = i == active ? kActiveStep : platform::clBlack;
    font.style = i == active ? platform::fsBold : 0;
    steps_[i]->setTextFont(font);
  }
}

// A rule may name a control this window does not have; it is then skipped. The search is for any
// widget, since some marks go on labels.
void TFrmTraderSign::applyRules(const std::string& bankId, int kind, const std::string& expected,
                                const std::string& field) {
  ApplyFieldRules(rules_, bankId, static_cast<RuleKind>(kind), expected, field, kRequestCode,
                  [this](const std::string& name, bool required) {
                    if (QWidget* control = findChild<QWidget*>(QString::fromStdString(name))) MarkRequired(control, required);
                  });
}

// Bank 0 holds the defaults and must go first, so that the bank's own rows can override them: the
// default marks a field and the bank's row can take the mark off again. The rule for the account
// type comes last.
void TFrmTraderSign::bankChosen() {
  const std::string bank = platform::Trim(pages_.ded_BankID->Value());
  applyRules("0", 0, "1", "");
  applyRules(bank, 0, "1", "");
  applyRules(bank, 2, pages_.ded_Sign->Value(), "Sign");
}

void TFrmTraderSign::accountTypeChosen() {
  applyRules(platform::Trim(pages_.ded_BankID->Value()), 2, pages_.ded_Sign->Value(), "Sign");
}

// The cities follow a changed province only: leaving it as it was keeps the
// chosen city.
void TFrmTraderSign::provinceLeft() {
  const std::string province = pages_.edt_Province->Value();
  if (province == citiesOf_) return;
  GetCityByProvince(province);
  // Noted only after the query has returned. If it throws, citiesOf_ keeps the old province and
  // leaving the field again repeats the query.
  citiesOf_ = province;
  // The old city belongs to another province, so its code and its text both go before the new list
  // is attached.
  pages_.edt_City->ClearValue();
  pages_.edt_City->setText(QString());
  pages_.edt_City->SetUDic("City");
}

// When the list cannot be had the combo keeps the properties it has, and the next entry tries
// again.
void TFrmTraderSign::branchEntered() {
  const std::string bank = platform::Trim(pages_.ded_BankID->Value());
  if (TLookupComboProperties* item = GetRepositoryItem("RelBankID", " bankid=" + SqlQuoted(bank))) {
    pages_.ed_BankSubId->SetProperties(item);
  }
}

bool TFrmTraderSign::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pages_.ed_BankSubId && event->type() == QEvent::FocusIn) {
    platform::RunGuarded([this] { branchEntered(); });
  }
  // The event is passed on even after loading, so the combo still receives its focus.
  return TfrmNoneForm::eventFilter(watched, event);
}

// Takes a snapshot of the pages for the checks, in page order and within a page in the order of
// its children. The checks thus need no widgets, and a control added to a page is included without
// a change here.
SignFields TFrmTraderSign::Fields() const {
  SignFields fields;
  auto add = [&](QWidget* control, int page, bool inGroup) {
    SignField field;
    field.name = control->objectName().toStdString();
    field.page = page;
    field.inGroup = inGroup;
    if (qobject_cast<TKxLookupComboBox*>(control)) {
      field.text = static_cast<TKxLookupComboBox*>(control)->text().toStdString();
    } else if (auto* edit = qobject_cast<TKxCustomEdit*>(control)) {
      field.editor = true;
      field.caption = edit->caption();
      // A label is kept although it has no text to check, because a required mark can sit on it.
      // Widgets that are neither edit, combo nor label, such as buttons, are left out.
      field.text = edit->text().toStdString();
    } else if (!qobject_cast<platform::Label*>(control)) {
      return;
    }
    // The mark on the control is the only record of what the rules decided, so the checks see
    // exactly what the trader sees.
    field.required = IsMarkedRequired(control);
    fields.push_back(std::move(field));
  };
  for (size_t i = 0; i < pages_.sheets.size(); ++i) {
    const int page = static_cast<int>(i) + 1;
    for (QObject* child : pages_.sheets[i]->children()) {
      // Group boxes are opened one level deep; a group inside a group would not be searched.
      if (auto* group = qobject_cast<QGroupBox*>(child)) {
        for (QObject* inner : group->children()) {
          if (auto* control = qobject_cast<QWidget*>(inner)) add(control, page, true);
        }
      } else if (auto* control = qobject_cast<QWidget*>(child)) {
        add(control, page, false);
      }
    }
  }
  return fields;
}

// Returns true when there was a failure, so callers stop on true. The page is turned before the
// focus is set, as a control on a hidden page could not take it.
bool TFrmTraderSign::showFailure(const std::optional<CheckFailure>& failure) {
  if (!failure) return false;
  ShowMessageBox(failure->message, platform::MB_ICONERROR, kPrompt);
  GoToPage(failure->page);
  if (QWidget* control = findChild<QWidget*>(QString::fromStdString(failure->control))) control->setFocus();
  return true;
}

void TFrmTraderSign::BitNextClick() {
  const int page = ActivePage();
  if (showFailure(CheckNextStep(Fields(), page))) return;
  if (page == 1) {
    const std::string bank = platform::Trim(pages_.ded_BankID->Value());
    // No address means that the bank signs here, and the wizard goes on to page 2.
    const std::optional<std::string> web = WebSignAddress(
        BankInfoValue(bank, "IfSendToBank"), BankInfoValue(bank, "NoSendRetState"), BankInfoValue(bank, "ActUrl"));
    if (web) {
      if (ShowMessageBox("该签约银行需跳转到Web签约界面签约,确定跳转吗?", platform::MB_YESNO | platform::MB_ICONQUESTION,
                         kPrompt) != platform::IDYES) {
        // A no leaves the wizard on page 1, where another bank can be chosen.
        return;
      }
      // Only a web page is opened: the address comes from the server.
      if (!platform::IsWebAddress(*web)) {
        ShowMessageBox("签约地址不是网页地址,无法打开:" + *web, platform::MB_ICONERROR, kPrompt);
        return;
      }
      platform::OpenUrl(*web);
      // The web page takes over from here: the wizard ends with mrOk without sending a signing
      // request of its own.
      done(platform::mrOk);
      return;
    }
  }
  StepPage(true);
}

void TFrmTraderSign::BitUpClick() { StepPage(false); }

void TFrmTraderSign::SignClick() {
  if (showFailure(CheckSigning(Fields()))) return;
  const std::string bank = platform::Trim(pages_.ded_BankID->Value());
  SignInputs inputs;
  // Collects the edits of all pages, however deeply nested, under their object names, which
  // FillTraderSign looks up. Dictionary edits give their code, not the text on show.
  for (TKxCustomEdit* edit : findChildren<TKxCustomEdit*>()) {
    auto* dic = qobject_cast<TKxDicEdit*>(edit);
    inputs.controls[edit->objectName().toStdString()] = dic ? dic->Value() : edit->text().toStdString();
  }
  inputs.compId = BankInfoValue(bank, "CompId");
  inputs.subCompId = BankInfoValue(bank, "SubCompId");
  // The password comes from its own method, because the text of that edit is only stars.
  inputs.password = pages_.ed_PassWord->Password();
  inputs.preCheckDate = pages_.det_PreCheckDate->date();
  TTraderSign request;
  request.Paras.TraderID = platform::Trim(pages_.ed_CustTradeID->text().toStdString());
  request.BankID = bank;
  request.SubCode = "00";
  FillTraderSign(request, inputs);
  if (request.Execute()) {
    ShowMessageBox("签约成功!请重新登录转账界面进行转账!", platform::MB_ICONINFORMATION, kPrompt);
    done(platform::mrOk);
  } else {
    // The window stays open with everything typed, so the trader can correct a field and sign
    // again.
    ShowMessageBox("执行签约业务失败!" + request.ReturnCode + ":" + request.ReturnMsg, platform::MB_ICONERROR, kPrompt);
  }
}

// Everything must be released before the base class hides the window, since hiding moves the focus
// and could run an exit handler.
void TFrmTraderSign::done(int result) {
  closeDown();
  TfrmNoneForm::done(result);
}

// The lookup lists go with the window, and the error handler it replaced
// comes back. Hiding the window still takes the focus from a field: its exit
// handlers go first, as they need what the window is about to free.
void TFrmTraderSign::closeDown() {
  // Both done() and the destructor come here. A second pass would install the handler that the
  // first had already moved away.
  if (closedDown_) return;
  closedDown_ = true;
  pages_.ded_BankID->OnExit = nullptr;
  pages_.ded_Sign->OnExit = nullptr;
  pages_.edt_Province->OnExit = nullptr;
  pages_.ed_BankSubId->removeEventFilter(this);
  // The combo has to let go of its list before the next call frees it, or it would be left with a
  // dangling pointer.
  pages_.ed_BankSubId->SetProperties(nullptr);
  FreeRepositoryManager();
  platform::SetApplicationExceptionHandler(std::move(previousHandler_));
}

// The trader is looked up before the window is shown, so a failed lookup puts up its box first.
// The call returns once the wizard is closed, and whether a signing took place is not reported.
void ShowTraderSign(const std::string& traderId) {
  TFrmTraderSign wizard;
  wizard.SetTrader(traderId);
  platform::runModal(wizard);
}

}  // namespace cashgate
