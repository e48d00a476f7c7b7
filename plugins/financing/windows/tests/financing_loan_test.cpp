/*
 * Checks the loan arithmetic and the trade type codes as plain functions, without a window or a
 * middleware. The tables pair inputs with exact results, so even a difference in the last bit
 * fails.
 */
#include "plugins/financing/windows/financing_loan.h"

#include <gtest/gtest.h>

#include "plugins/financing/windows/trade_type.h"

namespace loanwell {
namespace {

// Quantity × ratio% × price is rounded to cents before it is cut: 5 × 72% × 25000 comes out just
// below 90000 and would otherwise fall to 80000. Likewise 9999.994 becomes 9999.99.
TEST(FinancingLoan, ReceiptLoansAboveTenThousandGoInWholeTenThousands) {
  const struct {
    double quantity, ratio, price, loan;
  } cases[] = {
      {5, 72, 25000, 90000},  // 89999.99999999999 in floating point
      {6, 60, 25000, 90000},
      {3, 70, 5000, 10000},   // 10500
      {4, 50, 12000, 20000},  // 24000
      {2, 50, 9000, 9000},    // at or below 10000 nothing is cut
      {3, 50, 9000, 10000},   // 13500
      {1, 100, 10000, 10000},
      {1, 100, 10000.01, 10000},
      {1, 100, 9999.994, 9999.99},
      {1, 33, 1000, 330},
      {0, 70, 25000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.quantity << " x " << c.ratio << "% x " << c.price);
    EXPECT_EQ(BillLoan(c.quantity, c.ratio, c.price), c.loan);
  }
}

// The own funds are the larger of the margin and what the loan leaves of the payment: 50000 less
// 30000 is 20000, but a margin of 25000 takes its place.
TEST(FinancingLoan, ContractLoansAndTheOwnFundsToFreeze) {
  const struct {
    double payment, ratio, margin, loan, ownFunds;
  } cases[] = {
      {50000, 70, 5000, 30000, 20000},   // 35000 cut
      {50000, 70, 25000, 30000, 25000},  // the margin is more than what the loan leaves
      {80000, 50, 0, 40000, 40000},
      {12000, 50, 0, 6000, 6000},
      {125000, 72, 0, 90000, 35000},  // 90000 exactly, not 80000
      {0, 70, 100, 0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.payment << " x " << c.ratio << "%");
    const double loan = ContractLoan(c.payment, c.ratio);
    EXPECT_EQ(loan, c.loan);
    EXPECT_EQ(OwnFunds(c.payment, loan, c.margin), c.ownFunds);
  }
}

TEST(FinancingLoan, AmountsBeyondCentsThatFitADoubleStayAsTheyAre) {
  // 1e20 is 1e22 in cents, more than a 64-bit integer holds.
  EXPECT_EQ(CutLoan(1e20), 1e20);
  EXPECT_EQ(CutLoan(-5), -5);
}

// Codes are matched without regard to case, and an unknown or empty one comes back unchanged.
TEST(TradeType, TheListAndTheApplicationKnowTheActiveTradeTypeByTheirOwnCodes) {
  const struct {
    const char* active;
    const char* list;
    const char* apply;
  } cases[] = {
      {"YQ", "1", "YQ"}, {"jq", "2", "A"}, {"Gp", "3", "B"}, {"JJ", "4", "C"},
      {"hg", "5", "hg"}, {"XX", "XX", "XX"}, {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.active);
    EXPECT_EQ(ListTradeTypeCode(c.active), c.list);
    EXPECT_EQ(ApplyTradeTypeCode(c.active), c.apply);
  }
}

}  // namespace
}  // namespace loanwell
