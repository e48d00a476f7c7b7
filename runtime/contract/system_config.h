#pragma once
// The host's configuration object. Modules read its fields through the pointer
// IModuleService::GetSystemConfig answers, so the field order is part of the
// contract. Created and destroyed only inside the shared runtime library.
#include <cstdint>
#include <string>
#include <type_traits>

class QWidget;

namespace platform {
class StringList;
}

namespace rt {

class TWordReplaceClass;

// What LayoutTag points to: a module can check it was built against this layout.
extern const char* const kSystemConfigLayout;

struct TSystemConfig {
  TSystemConfig();
  ~TSystemConfig();
  TSystemConfig(const TSystemConfig&) = delete;
  TSystemConfig& operator=(const TSystemConfig&) = delete;

  const void* LayoutTag;  // kSystemConfigLayout
  std::string AppTitle;
  bool ShortMoney = false;
  bool SingleMarketFlag = false;
  bool SingleModeFlag = false;
  int32_t DefaultLeft = 0;
  int32_t DefaultTop = 0;
  int32_t DefaultHeight = 0;
  int32_t DefaultWidth = 0;
  bool BSTraitDispFlag = false;
  uint8_t Reserved1 = 0;
  bool DisyAgreementFlag = false;
  bool CheckPassWordLevel = false;
  bool AutoChooseDepotBill = false;
  std::string ProtocolHttp;
  std::string MarketHttp;
  std::string MarketPhone;
  std::string MarketTax;
  bool WareHttpEncrypt = false;
  std::string WareMoreViewHttp;
  std::string WareMoreEditHttp;
  std::string MarketName;
  std::string MarketAddres;
  std::string MarketPostNo;
  bool SignProtocolFlag = false;
  int32_t Reserved2 = 0;
  bool LastLoginHostFlag = false;
  bool AutoLockScreenFlag = false;
  int32_t LockScreenTime = 0;  // minutes
  bool LockAction = false;
  bool ParamsAction = false;
  bool DispWayFlag = false;
  std::string DefaultWay;         // chosen line; empty = all hosts
  platform::StringList* WayList;  // distinct non-blank WAY values, in file order
  std::string GuestName;
  std::string GuestPassWord;
  int32_t Reserved3 = 0;
  bool MoreMoneyFlag = false;
  int32_t MarketScrollSpeed = 0;
  TWordReplaceClass* WordReplace;
  int32_t HotKey = 0;
  platform::StringList* ShortNameList;  // "ShortName=module folder" per loaded module
  bool PassWordAction = false;
  bool CashgateAction = false;
  bool ReportAction = false;
  bool NewsAction = false;
  bool ReLoginAction = false;
  bool VisibleIcon = false;
  bool FirmInfoFlag = false;
  std::string ActiveTradeTypeID;
  std::string ActiveModuleName;
  QWidget* ActiveModuleForm = nullptr;
};

static_assert(std::is_standard_layout_v<TSystemConfig>);

}  // namespace rt
