#pragma once
// The loan a financing application may ask for at most: loans above 10000
// are cut down to whole ten-thousands, smaller ones keep their cents.
namespace loanwell {

// The loan rounded to cents first, so a product such as 5 × 0.72 × 25000,
// which floating point makes 89999.99999999999, counts as the 90000 it is.
double CutLoan(double loan);
// Quantity × ratio percent × guide price, cut.
double BillLoan(double quantity, double ratioPercent, double guidePrice);
// Payment × ratio percent, cut.
double ContractLoan(double payment, double ratioPercent);
// What the trader freezes of his own: the payment the loan leaves, or the
// margin already frozen when that is more.
double OwnFunds(double payment, double loan, double margin);

}  // namespace loanwell
