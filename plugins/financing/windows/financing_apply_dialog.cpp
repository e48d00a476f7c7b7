/*
 * Holds the parts the apply dialogs are put together from: rows stacked down a growing body, an
 * amount edit, number queries, checks and the submission. A derived constructor adds its rows in
 * the order they should appear. A click on OK runs the derived btnOkClick, which uses the checks
 * here and hands Submit the remote call. Failed queries gather in one reason, which disables OK
 * and is shown under the heading.
 */
#include "plugins/financing/windows/financing_apply_dialog.h"

#include "platform/core/format.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"
#include "platform/data/data_set.h"
#include "platform/data/data_stream.h"
#include "platform/rpc/remote_error.h"
#include "plugins/financing/core/data_module.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/silent_abort.h"

namespace loanwell {
namespace {

constexpr int kDialogWidth = 460, kBodyTop = 8, kRowHeight = 26, kRowGap = 2;
// With the title bar's height, which the dialog gives up when it shows.
constexpr int kEmptyBodyHeight = 140 + TfrmContainerBase::kTitleHeight;
constexpr int kAmountEditWidth = 110;

TSelfParams& params() { return GetSelfParams(); }

// The message of code with text in place of its %s; the text alone when the message takes none.
std::string messageWith(const char* code, const std::string& text) {
  const std::string message = params().Message->GetMessage(code);
  try {
    return platform::Format(message, text);
  } catch (const platform::ConvertError&) {
    // The message goes back unformatted here, and text is dropped.
    return message;
  }
}

}  // namespace

TfrmFinancingApplyDialog::TfrmFinancingApplyDialog(QWidget* parent, const char* caption)
    : TfrmPBDialogFormBase(parent) {
  setWindowTitle(QString::fromUtf8(caption));
  lblFormKind->setCaption(caption);
  lblFormSubKind->setCaption("");
  btnOk->setCaption("申 请");
  // With mrNone a click does not close the dialog by itself; Submit sets mrOk once the application
  // was accepted.
  btnOk->setModalResult(platform::mrNone);
  btnOk->OnClick = [this] { RunUserOperation([this] { btnOkClick(); }); };
  resize(kDialogWidth, kEmptyBodyHeight);
}

TKxLabelGrid* TfrmFinancingApplyDialog::AddRow(const char* name, const char* caption, bool red) {
  auto* row = new TKxLabelGrid(KxContainer1);
  row->setObjectName(QString::fromLatin1(name));
  row->setCaption(caption);
  // Rows lie 28 apart, so the first starts at 8 and the third at 64. rows_ must still be the count
  // of the rows above, which is why it is raised only afterwards.
  row->setGeometry(8, kBodyTop + rows_ * (kRowHeight + kRowGap), kDialogWidth - 2 * 8 - 2 * 10, kRowHeight);
  if (red) {
    platform::CanvasFont font = row->valueFont();
    font.color = platform::clRed;
    row->setValueFont(font);
  }
  ++rows_;
  // The height is reckoned anew from the row count and not added to the present height: ten rows
  // give 280 more than the empty body.
  resize(width(), kEmptyBodyHeight + rows_ * (kRowHeight + kRowGap));
  return row;
}

TKxNumericEdit* TfrmFinancingApplyDialog::AddAmountEdit(TKxLabelGrid* row) {
  // The edit and the note are children of the row, so their geometry is in the row's coordinates
  // and the row deletes them.
  auto* edit = new TKxNumericEdit(row);
  edit->setObjectName(QStringLiteral("edtMoney"));
  edit->SetIntegersOnly(false);
  edit->SetDisplayFormat("0.##;-0.##");
  edit->setLabelVisible(false);  // the row's caption names it
  const platform::TRect cell = row->alignClientRect();
  edit->setGeometry(cell.left + 2, cell.top + 2, kAmountEditWidth, cell.height() - 4);
  auto* note = new TRzLabel(row);
  note->setObjectName(QStringLiteral("lblNote"));
  note->setCaption("贷款金额按万位取整");
  note->setTransparent(true);
  platform::CanvasFont font = note->textFont();
  font.color = platform::clRed;
  note->setTextFont(font);
  const int noteHeight = note->textFont().lineHeight();
  note->setGeometry(edit->geometry().right() + 6, cell.top + (cell.height() - noteHeight) / 2, 120, noteHeight);
  note->setAlignment(platform::TAlignment::taLeftJustify);
  // The edit covers the left of the cell, so the row's own value has to move to the right to stay
  // visible.
  row->setValueAlignment(platform::TAlignment::taRightJustify);
  return edit;
}

double TfrmFinancingApplyDialog::ValueOf(const TKxLabelGrid& row) {
  // A blank label counts as 0 too, so a largest loan that was never filled in lets no amount
  // through AmountAllowed.
  return platform::StrToFloatDef(platform::Trim(row.GetValue()), 0);
}

std::optional<double> TfrmFinancingApplyDialog::QueryNumber(const std::string& code,
                                                             const services::TStringArray* queryParams) {
  try {
    return FetchNumber(code, queryParams);
  } catch (const ESilentAbort&) {
    // Caught ahead of std::exception, so that a refused login is not logged and turned into a
    // missing number.
    throw;
  } catch (const std::exception& error) {
    // A lost connection was shown by the channel already and ends the step.
    const auto* remote = dynamic_cast<const platform::rpc::RemoteError*>(&error);
    // Remote errors of other kinds fall through to the log and give no number.
    if (remote && IsConnectionError(*remote)) throw;
    // A refusal, no row, an answer that is no dataset, an error of the middleware.
    params().Logs.WriteLog(platform::Format("查询[%s]失败,原因:%s", code, std::string(error.what())));
  }
  return std::nullopt;
}

double TfrmFinancingApplyDialog::FetchNumber(const std::string& code, const services::TStringArray* queryParams) {
  TPBDM* data = GetPBDM();
  // The errors raised in this method are caught by QueryNumber, which logs their text and returns
  // none.
  if (!data) throw std::runtime_error("业务中间件服务未创建");
  services::Binary stream;
  std::string message;
  if (!data->GetDataService()->QueryData(code, queryParams, stream, message))
    throw std::runtime_error("业务中间件拒绝:" + message);
  // The view does not own its bytes, so stream has to live until they have been parsed. A null
  // stream is passed on as zero bytes.
  const std::string_view bytes(stream ? reinterpret_cast<const char*>(stream->data()) : "", stream ? stream->size() : 0);
  platform::DataSet table;
  table.setDataPacket(platform::dataSetFromStream(bytes, "dsOne"));
  // The order matters: a table without rows or columns is turned down before isNull looks at the
  // first field.
  if (table.isEmpty() || table.fieldDefs().empty() || table.isNull(0)) throw std::runtime_error("没有返回数据");
  return platform::StrToFloatDef(table.text(0), 0);
}

void TfrmFinancingApplyDialog::DisableSubmit(const std::string& failedQuery) {
  // Each call adds its query to the earlier ones and rebuilds the whole reason, so two failures
  // give one message that names both. Nothing in this class enables OK again.
  failedQueries_ += (failedQueries_.empty() ? "" : "、") + failedQuery;
  disabledReason_ = messageWith("m1084", failedQueries_);
  btnOk->setEnabled(false);
  platform::CanvasFont font = lblFormSubKind->textFont();
  font.color = platform::clRed;
  lblFormSubKind->setTextFont(font);
  lblFormSubKind->setCaption(disabledReason_);
}

bool TfrmFinancingApplyDialog::AmountAllowed(double amount, const TKxLabelGrid& largestLoan) {
  if (amount <= 0) {
    params().Message->ShowWarning("m1083");
    return false;
  }
  // The limit itself is allowed: with a largest loan of 90000, 90000 passes and 90000.01 is
  // refused.
  if (ValueOf(largestLoan) < amount) {
    params().MessBox.ShowWarning(messageWith("m1082", largestLoan.GetValue()));
    return false;
  }
  return true;
}

bool TfrmFinancingApplyDialog::Confirmed(const char* question) {
  return !params().GetSwitch(0) || params().Message->Ask(question, 0) == platform::mrOk;
}

void TfrmFinancingApplyDialog::Submit(const std::function<bool(std::string& reply)>& apply, const char* successCode,
                                      const char* failureCode) {
  std::string reply;
  // A refusal is shown whatever the switch says; the switch silences only the messages of success.
  // If apply raises, no modal result is set and the dialog stays open.
  if (!apply(reply)) {
    params().MessBox.ShowWarning(messageWith(failureCode, reply));
    return;
  }
  if (params().GetSwitch(0)) {
    if (!platform::Trim(reply).empty())
      params().MessBox.ShowInfo(reply);
    else
      params().Message->ShowInfo(successCode);
  }
  // Reached with the switch on or off. The frame that ran the dialog sees mrOk and queries its
  // list again.
  setModalResult(platform::mrOk);
}

}  // namespace loanwell
