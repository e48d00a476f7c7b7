#pragma once
// The seven financing windows the plug-in registers with the host by name.
#include <array>
#include <map>
#include <string>

#include "runtime/contract/form_class.h"

class QWidget;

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

// Makes a financing window on parent.
using TFinancingWindowMaker = QWidget* (*)(QWidget* parent);
// The windows' makers by class name; the plug-in's entry installs them
// before the host binds it.
void SetFinancingWindowMakers(std::map<std::string, TFinancingWindowMaker> makers);

// The form class registered for a window.
rt::TFormClass FinancingFormClass(const TFinancingFrame& frame);
// Registers the seven windows in table order.
void RegisterFinancingFrames(rt::IModuleService& host);

}  // namespace loanwell
