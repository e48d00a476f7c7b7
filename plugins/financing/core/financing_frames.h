#pragma once
// The seven financing windows the plug-in registers with the host by name.
#include <array>

#include "runtime/contract/form_class.h"

namespace rt {
struct IModuleService;
}

namespace loanwell {

struct TFinancingFrame {
  const char* FrameName;  // what the host knows the window by
  const char* ClassName;
  const char* Caption;
};

inline constexpr std::array<TFinancingFrame, 7> kFinancingFrames = {{
    {"DARevaz.RZWillApply", "TfrmRZFinancingWillApplyMSG", "融资意向申请"},
    {"DARevaz.RZBillApply", "TfrmRZBillFinancingApply", "仓单融资申请"},
    {"DARevaz.RZPactApply", "TfrmRZPackFinancingApply", "合同融资申请"},
    {"DARevaz.RZMoney", "TfrmFinancingMoney", "融资账户查询"},
    {"DARevaz.RZBill", "TfrmBillFinancingQuery", "仓单融资查询"},
    {"DARevaz.RZPact", "TfrmPackFinancingQuery", "合同融资查询"},
    {"DARevaz.RZHoldPact", "TfrmRZHoldPactQuery", "订货融资合同查询"},
}};

// The form class registered for a window.
rt::TFormClass FinancingFormClass(const TFinancingFrame& frame);
// Registers the seven windows in table order.
void RegisterFinancingFrames(rt::IModuleService& host);

}  // namespace loanwell
