#pragma once
// The signing wizard: a trader the fund server knows but who has signed with
// no bank is led through choosing the bank, the general data and further
// data to the signing request 50003 — or, for a bank that signs on its web
// page, to that page. Which fields are required follows the server's rules
// for the bank and the account type.
#include <memory>
#include <string>

#include "cashgate/forms/none_form.h"
#include "cashgate/signing/sign_checks.h"
#include "cashgate/signing/sign_pages.h"
#include "platform/data/data_set.h"
#include "platform/gui/application_exceptions.h"

class QStackedWidget;

namespace platform {
class Label;
}

namespace cashgate {

class TFrmTraderSign : public TfrmNoneForm {
  Q_OBJECT
 public:
  TFrmTraderSign();
  ~TFrmTraderSign() override;

  // The trader's account into its field, and the look-up of the trader's data.
  void SetTrader(const std::string& account);
  // ed_CustTradeIDExit: fills the fields from the trader's row of V_FIRMS.
  void LookUpTrader();

  const SignPages& pages() const { return pages_; }
  // 1 to 5.
  int ActivePage() const;
  void GoToPage(int page);
  void StepPage(bool forward);
  void BitNextClick();
  void BitUpClick();
  void SignClick();
  // What the checks see of the fields now.
  SignFields Fields() const;

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildHeader();
  void buildButtons();
  void attachHandlers();
  void pageChanged();
  void bankChosen();
  void accountTypeChosen();
  void provinceLeft();
  void branchEntered();
  // Shows the failure and puts the user on its field; true when there was one.
  bool showFailure(const std::optional<CheckFailure>& failure);
  // Marks the controls the rules name.
  void applyRules(const std::string& bankId, int kind, const std::string& expected, const std::string& field);
  void closeDown();

  SignPages pages_;
  QStackedWidget* stack_;
  platform::Label* steps_[4];
  class TKxButton* bitUp_;
  class TKxButton* bitNext_;
  platform::DataSet rules_;
  std::string punctuation_;
  std::string citiesOf_;  // the province whose cities the City list holds
  platform::ApplicationExceptionHandler previousHandler_;
  bool closedDown_ = false;
};

// Opens the wizard for the trader, modally.
void ShowTraderSign(const std::string& traderId);

}  // namespace cashgate
