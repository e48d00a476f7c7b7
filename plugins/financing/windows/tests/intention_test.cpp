/*
 * Checks what happens when a financing application is started from the first page. Each test works
 * on a freshly built window whose two pages were both queried once by the fixture. A click on
 * Apply opens a modal dialog, which a scripted runner answers in place of a user. The tests then
 * compare what the middleware received and what the host was asked to show with counts taken
 * before the click.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "plugins/financing/windows/intention/financing_will_apply_dialog.h"
#include "plugins/financing/windows/intention/financing_will_apply_window.h"
#include "plugins/financing/windows/tests/window_host.h"

namespace loanwell {
namespace {

using platform::DialogKind;

class FinancingIntention : public testing::WindowHost {
 protected:
  FinancingIntention() {
    window = TfrmBase::Create<TfrmRZFinancingWillApplyMSG>(nullptr);
    deliveries = window->FrameFinancingWillNoApply;
    window->resize(900, 560);
    window->show();
    // Lets the pending show and layout events run before the first button is clicked.
    QApplication::processEvents();
    deliveries->btnQuery->click();
    window->FrameFinancingWillApply->btnQuery->click();
  }

  // Declared in the derived class, so the window is destroyed before the host and middleware of
  // the base class.
  std::unique_ptr<TfrmRZFinancingWillApplyMSG> window;
  // Points into window and owns nothing, so it is valid only while window lives.
  TRZFrameFinancingWillNoApply* deliveries;
};

TEST_F(FinancingIntention, TheIntentionIsSentAndOnlyTheFirstPageIsQueriedAgainWhenAccepted) {
  const struct {
    const char* name;
    bool accept, ok;
    DialogKind kind;
    std::vector<std::string> shown;
    int sent, requeried;
  } cases[] = {
      {"accepted", true, true, DialogKind::Info, {"融资意向申请提交成功!"}, 1, 1},
      {"refused", false, true, DialogKind::Warning, {"融资意向申请提交失败!原因:<BR><RED>已申请过</C>"}, 1, 0},
      {"cancelled", true, false, DialogKind::Info, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One window and one middleware serve all three cases, so messages from the case before must
    // go or they would be compared again below.
    host.dialogs.clear();
    middleware.answerApplications(c.accept, c.accept ? "" : "已申请过");
    // Earlier cases stay in the middleware's record, so counts are compared as differences: after
    // "accepted" one application is already there, and "refused" must bring it to two.
    const size_t sent = applications("RZ_FinancingOrder").size();
    const size_t listed = queriesOf("71003"), applied = queriesOf("71004");
    std::vector<std::string> values;
    // Must exist before the click on Apply, because that click opens the dialog. It lives for one
    // iteration, as do the values and the case it refers to.
    platform::ScopedModalRunner runner([&](platform::Form& form) {
      // The cast to a reference throws if some other form is opened, so a wrong dialog cannot pass
      // unnoticed.
      auto& dialog = dynamic_cast<TfrmPBFinancingWillApplyDialog&>(form);
      for (const TKxLabelGrid* row : {dialog.lblSetDate, dialog.lblWareID, dialog.lblPrice, dialog.lblLLMoney,
                                      dialog.lblBJMoney, dialog.lblBailMoney, dialog.lblNum, dialog.lblSetNo})
        values.push_back(row->GetValue());
      platform::testing::writeSnapshot(platform::testing::render(dialog), "intention_apply_dialog");
      (c.ok ? dialog.btnOk : dialog.btnCancel)->click();
      // A form that its button left without a result is reported as cancelled.
      return form.modalResult() ? form.modalResult() : platform::mrCancel;
    });
    platform::testing::writeSnapshot(platform::testing::render(*window), "intention_window");
    deliveries->btnApply->click();
    // In the expected values the price 3850 times the quantity 5 gives 19250, and 3850 is a fifth
    // of that. Cancelling shows the same rows, as they are read before either button is clicked.
    EXPECT_EQ(values, (std::vector<std::string>{"2026-03-01", "W101", "3850", "19250", "19250", "3850", "5",
                                                "WS202601"}));
    EXPECT_EQ(applications("RZ_FinancingOrder").size(), sent + c.sent);
    // After a cancel, the last application in the record would belong to an earlier case.
    if (c.sent) {
      EXPECT_EQ(applications("RZ_FinancingOrder").back(),
                "TRADETYPE=A WSETDATE=2026-03-01 WSETNO=WS202601 FIRMID=trader1");
    }
    EXPECT_EQ(host.dialogs.messages(c.kind), c.shown);
    EXPECT_EQ(queriesOf("71003"), listed + c.requeried);
    EXPECT_EQ(queriesOf("71004"), applied);
  }
}

TEST_F(FinancingIntention, WithTheConfirmationSwitchOffNothingIsAskedNorReported) {
  platform::testing::writeBytes(host.path("Plugins/Loanwell/Config.ini"), "[Switches]\r\nSwitch0=0\r\n");
  ReleaseParams();  // read again, with the switch off
  const size_t listed = queriesOf("71003");
  // Presses OK if the dialog opens, so only messages requested from the host are counted as
  // dialogs below.
  platform::ScopedModalRunner runner([](platform::Form& form) {
    dynamic_cast<TfrmPBFinancingWillApplyDialog&>(form).btnOk->click();
    return form.modalResult();
  });
  deliveries->btnApply->click();
  // The exact count works here because the fixture's own queries send no application.
  EXPECT_EQ(applications("RZ_FinancingOrder").size(), 1u);
  EXPECT_TRUE(host.dialogs.requests().empty());
  EXPECT_EQ(queriesOf("71003"), listed + 1);
}

}  // namespace
}  // namespace loanwell
