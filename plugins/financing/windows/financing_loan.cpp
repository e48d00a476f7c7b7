/*
 * Works out the loan limits, cutting them in whole cents so that the step to ten-thousands is
 * exact integer arithmetic. BillLoan and ContractLoan form the raw product and pass it through
 * CutLoan; OwnFunds takes the loan that results.
 */
#include "plugins/financing/windows/financing_loan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace loanwell {
namespace {

constexpr int64_t kStepCents = 1000000;  // 10000 in cents
constexpr double kLargestCents = 9e15;   // beyond, cents no longer fit a double exactly

}  // namespace

double CutLoan(double loan) {
  const double cents = std::round(loan * 100);
  // Such a loan is returned uncut: casting a NaN or an infinity to int64_t is undefined, and
  // beyond the limit the cents are no longer exact.
  if (!std::isfinite(cents) || std::fabs(cents) >= kLargestCents) return loan;
  int64_t whole = static_cast<int64_t>(cents);
  // Integer division drops the remainder: 123456.78 is 12345678 cents, cut to 12000000, so 120000.
  // A loan of 9999.50 is 999950 cents and stays as it is.
  if (whole > kStepCents) whole = whole / kStepCents * kStepCents;
  return static_cast<double>(whole) / 100;
}

double BillLoan(double quantity, double ratioPercent, double guidePrice) {
  return CutLoan(quantity * (0.01 * ratioPercent) * guidePrice);
}

double ContractLoan(double payment, double ratioPercent) { return CutLoan(payment * (0.01 * ratioPercent)); }

double OwnFunds(double payment, double loan, double margin) { return std::max(payment - loan, margin); }

}  // namespace loanwell
