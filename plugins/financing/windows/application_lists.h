#pragma once
// The lists of financing applications made and of their details, by grid id,
// function code and caption: those of receipts and those of contracts.
namespace loanwell {

struct TApplicationLists {
  const char* masterGrid;
  const char* masterCode;
  const char* masterCaption;
  const char* detailGrid;
  const char* detailCode;
  const char* detailCaption;
};

inline constexpr TApplicationLists kBillApplications = {"PBBillFinancingQueryGrid",     "71008", "仓单融资查询",
                                                        "PBBillFinancingMoreQueryGrid", "71009", "仓单融资明细查询"};
inline constexpr TApplicationLists kPackApplications = {"PBPackFinancingQueryGrid",     "71010", "合同融资查询",
                                                        "PBPackFinancingMoreQueryGrid", "71011", "合同融资明细查询"};

// Sets up a master and detail window or frame for the lists: grid ids,
// function codes and captions; a list without a grid id is left alone.
template <class MasterDetail>
void SetUpApplicationLists(MasterDetail& target, const TApplicationLists& lists) {
  target.SetMasterInfo(0, lists.masterGrid);
  target.SetMasterInfo(1, lists.masterCode);
  target.SetMasterInfo(2, lists.masterCaption);
  if (*lists.detailGrid == 0) return;
  target.SetSubInfo(0, lists.detailGrid);
  target.SetSubInfo(2, lists.detailCaption);
  target.SetSubInfo(1, lists.detailCode);
}

}  // namespace loanwell
