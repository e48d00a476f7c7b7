#pragma once
// What the three financing apply dialogs share: "caption | value" rows in the
// body, the amount edit with its note, the one-number queries of the guide
// price and the ratio, the confirmation asked before submitting and what the
// user hears after it.
#include <functional>
#include <optional>
#include <string>

#include "controls/label_grid.h"
#include "controls/numeric_edit.h"
#include "plugins/financing/forms/pb_dialog_form_base.h"
#include "services/string_array.h"

namespace loanwell {

class TfrmFinancingApplyDialog : public TfrmPBDialogFormBase {
  Q_OBJECT
 public:
  // caption: the title and the heading. OK reads "申 请" and closes the
  // dialog only when the application was accepted.
  TfrmFinancingApplyDialog(QWidget* parent, const char* caption);

  // The row's value read as a number; 0 when it does not read as one.
  static double ValueOf(const TKxLabelGrid& row);
  // Why OK is disabled (shown under the heading); empty while it is enabled.
  std::string DisabledReason() const { return disabledReason_; }

 protected:
  // A row under the last one, its value in red when asked; the dialog grows by its height.
  TKxLabelGrid* AddRow(const char* name, const char* caption, bool red = false);
  // edtMoney in row's value cell ("0.##;-0.##", decimals allowed) with the red
  // note "贷款金额按万位取整" beside it; the row's own value shows at the right.
  TKxNumericEdit* AddAmountEdit(TKxLabelGrid* row);
  // The first field of the first row that the middleware answers for code, as
  // a number; none when it refused, sent no row, answered no dataset or raised
  // an error (each logged with why). A lost connection (already shown) and a
  // refused login go on.
  static std::optional<double> QueryNumber(const std::string& code, const services::TStringArray* params);
  // OK cannot submit, and the heading says why: "m1084" with every query
  // that failed so far.
  void DisableSubmit(const std::string& failedQuery);
  // The amount asked for must be more than 0 ("m1083") and not more than the
  // largest loan ("m1082" with the largest loan's text); a warning says which.
  static bool AmountAllowed(double amount, const TKxLabelGrid& largestLoan);
  // True when the confirmation switch is off or question was answered with OK.
  static bool Confirmed(const char* question);
  // Sends the application. Accepted: with the switch on, the reply text, or
  // successCode when it is blank, as information; the dialog closes with OK.
  // Refused: failureCode with the reply text as a warning; the dialog stays.
  void Submit(const std::function<bool(std::string& reply)>& apply, const char* successCode,
              const char* failureCode);

  // Runs on OK.
  virtual void btnOkClick() = 0;

 private:
  // The number; raises with why when there is none.
  static double FetchNumber(const std::string& code, const services::TStringArray* params);

  int rows_ = 0;
  std::string failedQueries_;  // "市场指导价、融资比率"
  std::string disabledReason_;
};

}  // namespace loanwell
