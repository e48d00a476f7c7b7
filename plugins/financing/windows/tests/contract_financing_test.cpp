#include <gtest/gtest.h>

#include <QApplication>

#include "plugins/financing/windows/contract/pack_financing_apply_window.h"
#include "plugins/financing/windows/contract/pact_financing_apply_dialog.h"
#include "plugins/financing/windows/tests/window_host.h"

namespace loanwell {
namespace {

using platform::DialogKind;

class ContractFinancing : public testing::WindowHost {
 protected:
  ContractFinancing() {
    window = TfrmBase::Create<TfrmRZPackFinancingApply>(nullptr);
    contracts = window->PackFinancingNoApply;
    window->resize(900, 560);
    window->show();
    QApplication::processEvents();
    contracts->PBFrameMaster->btnQuery->click();
  }

  std::unique_ptr<TfrmRZPackFinancingApply> window;
  TRZPackFinancingNoApply* contracts;
};

TEST_F(ContractFinancing, TheReceiptsOfTheCurrentContractAreAskedForByItsDateNumberAndTradeType) {
  contracts->PBFrameMaster->cxGrid->setCurrentRow(1);
  EXPECT_EQ(queries(), (std::vector<std::string>{"71005:", "71007: SETDATE=2026-03-01 SETNO=SE202601 TRADETYPE=A",
                                                 "71007: SETDATE=2026-03-02 SETNO=SE202602 TRADETYPE=B"}));
  EXPECT_EQ(window->PackFinancingApply->PBFrameMaster->GridID(), "PBPactFinancingApplyGrid");
  platform::testing::writeSnapshot(platform::testing::render(*window), "contract_financing_window");
}

TEST_F(ContractFinancing, TheDialogOffersTheLoanFromThePaymentAndSendsTheApplication) {
  const struct {
    bool accept;
    const char* reply;
    DialogKind kind;
    const char* shown;
    int requeried;
  } cases[] = {
      {true, "", DialogKind::Info, "合同融资申请提交成功!", 1},
      {false, "合同已过期", DialogKind::Warning, "合同融资申请提交失败!原因:<BR><RED>合同已过期</C>", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    host.dialogs.clear();
    middleware.answerApplications(c.accept, c.reply);
    const size_t listed = queriesOf("71005");
    std::vector<std::string> shown;
    platform::ScopedModalRunner runner([&](platform::Form& form) {
      auto& dialog = dynamic_cast<TfrmPBPactFinancingApplyDialog&>(form);
      for (const TKxLabelGrid* row :
           {dialog.lblSetDate, dialog.lblWareID, dialog.lblPrice, dialog.lblLLMoney, dialog.lblNum, dialog.lblSetNo,
            dialog.lblLLRZMoney, dialog.lblTax, dialog.lblBailMoney, dialog.lblZYMoney})
        shown.push_back(row->GetValue());
      platform::testing::writeSnapshot(platform::testing::render(dialog), "contract_apply_dialog");
      dialog.btnOk->click();
      return form.modalResult() ? form.modalResult() : platform::mrCancel;
    });
    contracts->btnApply->click();
    // 19250 × 70% is 13475, cut to 10000; the own funds are what is left of the payment.
    EXPECT_EQ(shown, (std::vector<std::string>{"2026-03-01", "W101", "3850", "19250", "5", "SE202601", "10000",
                                               "70.00 %", "3850", "9250"}));
    EXPECT_EQ(applications("RZ_ContFinancingApply").back(),
              "FIRMID=trader1 TRADETYPE=A SETDATE=2026-03-01 SETNO=SE202601 ApplyMoney=10000");
    EXPECT_EQ(host.dialogs.messages(c.kind), (std::vector<std::string>{c.shown}));
    EXPECT_EQ(queriesOf("71005"), listed + c.requeried);
  }
}

TEST_F(ContractFinancing, WithoutARatioTheDialogCannotSubmitAndSaysWhy) {
  middleware.refuseQueries("系统维护中");
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& dialog = dynamic_cast<TfrmPBPactFinancingApplyDialog&>(form);
    EXPECT_FALSE(dialog.btnOk->isEnabled());
    EXPECT_EQ(dialog.DisabledReason(), "融资比率查询失败,不能申请");
    EXPECT_EQ(dialog.lblLLRZMoney->GetValue(), "");
    dialog.edtMoney->SetValue(5000);
    dialog.btnOk->click();
    return platform::mrCancel;
  });
  contracts->btnApply->click();
  EXPECT_TRUE(applications("RZ_ContFinancingApply").empty());
}

}  // namespace
}  // namespace loanwell
