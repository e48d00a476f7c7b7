/*
 * Drives the query windows through their buttons, grids and Enter key, and compares the exact
 * requests that reach the middleware, in order. The fixture sets the host's trade date first,
 * since the windows take their initial dates from it when they are created. Most checks read the
 * whole request log, so a surplus request fails a test just as a missing one does.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "controls/date_edit.h"
#include "controls/kx_edit.h"
#include "controls/panel.h"
#include "platform/core/date_time.h"
#include "plugins/financing/windows/queries/financing_money_query.h"
#include "plugins/financing/windows/queries/hold_pact_query.h"
#include "plugins/financing/windows/tests/window_host.h"

namespace loanwell {
namespace {

// Sets 5 March 2026, 09:00, before a window is opened; this is where 20260305 in the expected
// requests comes from.
class QueryWindows : public testing::WindowHost {
 protected:
  QueryWindows() { host.host().SetTradeDateTime(platform::EncodeDateTime({2026, 3, 5, 9, 0, 0, 0})); }

 public:
  // Public because the lambdas in the case table call it through a QueryWindows reference, which a
  // derived test class may not do with a protected member.
  template <class T>
  std::unique_ptr<T> open() {
    auto window = TfrmBase::Create<T>(nullptr);
    // A fixed size keeps the snapshots and the pixel positions checked below repeatable.
    window->resize(900, 560);
    window->show();
    QApplication::processEvents();
    return window;
  }

 protected:
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the edit needs no focus.
  void pressEnter(QWidget* edit) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &key);
  }
};

TEST_F(QueryWindows, TheApplicationWindowsSendTheDatesAndTheApplicationNumberEvenWhenEmpty) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<TfrmFinancingApplicationQuery>(QueryWindows&)> open;
    std::vector<std::string> sent;
    bool details;
  } cases[] = {
      {"bills", [](QueryWindows& t) { return t.open<TfrmBillFinancingQuery>(); },
       {"71008: BEGINDATE=20260305 ENDDATE=20260305 REQBILL=", "71009: REQBILL=RZ20260301",
        "71009: REQBILL=RZ20260302"},
       true},
      {"contracts", [](QueryWindows& t) { return t.open<TfrmPackFinancingQuery>(); },
       {"71010: BEGINDATE=20260305 ENDDATE=20260305 REQBILL=", "71011: REQBILL=RZ20260301",
        "71011: REQBILL=RZ20260302"},
       true},
      {"held_contracts", [](QueryWindows& t) { return t.open<TfrmRZHoldPactQuery>(); },
       {"71017: BEGINDATE=20260305 ENDDATE=20260305 REQBILL="}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log goes on growing over the cases, so each one compares only the entries added after
    // this point, including those sent while its window opens.
    const size_t before = queries().size();
    auto window = c.open(*this);
    // The trade date with its time of day.
    EXPECT_EQ(static_cast<int>(window->edtBeginDate->date()), static_cast<int>(platform::EncodeDateTime({2026, 3, 5})));
    // The cast drops the time of day: 09:00 is 0.375 of a day on top of the whole day number.
    EXPECT_EQ(static_cast<int>(window->edtEndDate->date()), static_cast<int>(platform::EncodeDateTime({2026, 3, 5})));
    // Opening a window must not query by itself; the list stays empty until the button is clicked.
    EXPECT_EQ(window->PBFrameMaster->RecordCount(), 0);
    // Asks whether the details frame itself was hidden, whatever the state of the window around
    // it.
    EXPECT_EQ(window->PBFrameSub->isVisibleTo(window.get()), c.details);
    EXPECT_EQ(window->RzPanel1->width(), 498);
    EXPECT_EQ(window->PBFrameMaster->btnQuery->x(), 513);
    EXPECT_LT(window->edtBillNo->geometry().right(), window->edtBeginDate->boundLabel()->x());
    window->PBFrameMaster->btnQuery->click();
    // Loading the list has already requested the details of the first row, RZ20260301; moving to
    // row index 1 requests those of RZ20260302.
    window->PBFrameMaster->cxGrid->setCurrentRow(1);
    platform::testing::writeSnapshot(platform::testing::render(*window), std::string("query_") + c.name);
    const std::vector<std::string> all = queries();
    EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), c.sent);
  }
}

TEST_F(QueryWindows, TheApplicationNumberIsSentTrimmed) {
  auto window = open<TfrmBillFinancingQuery>();
  window->edtBillNo->setText("  RZ20260302 ");
  // Enter in a date field starts the query as the button does.
  pressEnter(window->edtEndDate);
  EXPECT_EQ(queries(), (std::vector<std::string>{"71008: BEGINDATE=20260305 ENDDATE=20260305 REQBILL=RZ20260302",
                                                 "71009: REQBILL=RZ20260302"}));
}

TEST_F(QueryWindows, TheAccountsButtonAlsoQueriesTheMovementsButEnterAndAnotherAccountDoNot) {
  auto window = open<TfrmFinancingMoney>();
  window->PBFrameMaster->btnQuery->click();
  EXPECT_EQ(queries(), (std::vector<std::string>{"71012: BEGINDATE=20260305 ENDDATE=20260305", "71013:"}));
  platform::testing::writeSnapshot(platform::testing::render(*window), "query_accounts");
  window->PBFrameMaster->cxGrid->setCurrentRow(2);
  pressEnter(window->edtEndDate);
  // The button sent two requests, the change of row adds none and Enter adds one, which makes
  // three. Had either also asked for the movements, there would be four or more.
  EXPECT_EQ(queries().size(), 3u);
  EXPECT_EQ(queries().back(), "71012: BEGINDATE=20260305 ENDDATE=20260305");
}

}  // namespace
}  // namespace loanwell
