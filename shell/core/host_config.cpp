/*
 * Turns the command-line parameters and the System section into the two records the host works
 * with, and writes back the settings that change at run time. ReadSystemConfig assigns both mode
 * flags, so ApplyRunMode has to run after it or its choice is lost. The run parameters are needed
 * again when saving, because they decide whether the mode flags belong in the file. The writers
 * report failure through their result and stop at the first key that can't be written.
 */
#include "shell/core/host_config.h"

#include "platform/core/text_to_number.h"
#include "shell/core/trim_text.h"

#include <cstdint>

namespace shell {

// "User=a=b" gives "a=b", since only the first "=" divides. Text without "=" comes back untrimmed,
// which is why ReadRunParams trims most values once more.
std::string ParseParamValue(const std::string& text) {
  auto equals = text.find('=');
  return equals == std::string::npos ? text : Trim(text.substr(equals + 1));
}

rt::TRunParams ReadRunParams(const std::vector<std::string>& parameters) {
  // Positions count from 1, so at(1) is parameters[0]. One past the end gives an empty string,
  // which the number fields turn into 0.
  auto at = [&](size_t position) { return position <= parameters.size() ? parameters[position - 1] : std::string(); };
  rt::TRunParams params;
  params.Mode = static_cast<uint8_t>(platform::StrToIntDef(ParseParamValue(at(1)), 0));
  params.User = Trim(ParseParamValue(at(2)));
  params.Pass = Trim(ParseParamValue(at(3)));
  params.FirstModule = Trim(ParseParamValue(at(4)));
  // Trimmed before the parse, so a bare " 3 " reaches the number conversion without its spaces,
  // just as "FirstFrame= 3" does.
  params.FirstFrame = platform::StrToIntDef(ParseParamValue(Trim(at(5))), 0);
  params.WareID = Trim(ParseParamValue(at(6)));
  return params;
}

namespace {

// The value times 1000; a value too large for that gives the default, as a bad number does.
int32_t timesThousand(int32_t value, int32_t defaultValue) {
  // Multiplied in 64 bits so that the range check sees the true product. 30 gives 30000; 3000000
  // would give 3000000000, above the 32-bit limit, so a default of 30 gives 30000 instead.
  const int64_t product = int64_t{value} * 1000;
  return product >= INT32_MIN && product <= INT32_MAX ? static_cast<int32_t>(product) : defaultValue * 1000;
}

}  // namespace

bool ReadSystemConfig(const platform::IniFile& ini, bool hasParentWindow, rt::TSystemConfig& c) {
  auto text = [&](const char* key, const char* def = "") { return ini.readString(kSystemSection, key, def); };
  auto flag = [&](const char* key, bool def) { return ini.readBool(kSystemSection, key, def); };
  auto number = [&](const char* key, int32_t def) { return ini.readInteger(kSystemSection, key, def); };

  c.AppTitle = text("AppTitle", "交易客户端");
  c.MarketHttp = text("MarketHttp");
  c.MarketPhone = text("MarketPhone");
  c.ProtocolHttp = text("ProtocolHttp");
  c.MarketTax = text("MarketTax");
  c.WareMoreViewHttp = text("WareMoreViewHttp");
  c.WareMoreEditHttp = text("WareMoreEditHttp");
  c.MarketName = text("MarketName");
  c.MarketAddres = text("MarketAddres");
  c.MarketPostNo = text("MarketPostNo");
  c.ShortMoney = flag("ShortMoney", true);
  // With a parent window these five are fixed whatever the file holds, and their keys are not
  // looked up.
  if (hasParentWindow) {
    c.SingleModeFlag = true;
    c.SingleMarketFlag = false;
    c.LastLoginHostFlag = false;
    c.NewsAction = false;
    c.ReLoginAction = false;
  } else {
    c.SingleModeFlag = flag("SingleModeFlag", false);
    c.SingleMarketFlag = flag("SingleMarketFlag", false);
    c.LastLoginHostFlag = flag("LastLoginHostFlag", true);
    c.NewsAction = flag("NewsAction", true);
    c.ReLoginAction = flag("ReLoginAction", true);
  }
  c.DefaultHeight = number("DefaultHeight", 425);
  c.DefaultWidth = number("DefaultWidth", 1000);
  c.DefaultLeft = number("DefaultLeft", 0);
  c.DefaultTop = number("DefaultTop", 0);
  c.BSTraitDispFlag = flag("BSTraitDispFlag", true);
  c.DisyAgreementFlag = flag("DisyAgreementFlag", true);
  c.CheckPassWordLevel = flag("CheckPassWordLevel", false);
  c.AutoChooseDepotBill = flag("AutoChooseDepotBill", false);
  c.SignProtocolFlag = flag("SignProtocolFlag", true);
  c.WareHttpEncrypt = flag("WareHttpEncrypt", true);
  c.AutoLockScreenFlag = flag("AutoLockScreenFlag", false);
  c.LockScreenTime = number("LockScreenTime", 10);
  c.ActiveModuleName = text("ActiveModuleName");
  c.LockAction = flag("LockAction", false);
  c.ParamsAction = flag("ParamsAction", false);
  c.DispWayFlag = flag("DispWayFlag", true);
  c.DefaultWay = text("DefaultWay");
  c.GuestName = text("GuestName", "guest");
  c.GuestPassWord = text("GuestPassWord", "MOTEL");
  c.MoreMoneyFlag = flag("MoreMoneyFlag", false);
  c.MarketScrollSpeed = timesThousand(number("MarketScrollSpeed", 30), 30);
  c.HotKey = number("HotKey", 0);
  // Has no field in the record, so it leaves as the function's result.
  bool showSwitchAppMode = flag("ShowSwitchAppMode", true);
  c.PassWordAction = flag("PassWordAction", true);
  c.CashgateAction = flag("CashgateAction", true);
  c.ReportAction = flag("ReportAction", true);
  c.VisibleIcon = flag("VisibleIcon", true);
  c.FirmInfoFlag = flag("FirmInfoFlag", true);

  // Can only happen with values from the file, as the parent window branch never sets both.
  if (c.SingleModeFlag && c.SingleMarketFlag) {
    c.SingleModeFlag = false;
    c.SingleMarketFlag = false;
  }
  return showSwitchAppMode;
}

// Only sets flags and never clears one. Modes other than 1 and 2 leave the configuration as it was
// read.
void ApplyRunMode(const rt::TRunParams& params, rt::TSystemConfig& config) {
  if (params.Mode == 1) config.SingleModeFlag = true;
  if (params.Mode == 2) config.SingleMarketFlag = true;
}

std::string RunParamsTrace(const rt::TRunParams& p) {
  // The mask has six stars for a password of any length, so the trace tells whether one was given
  // but not how long it is.
  const std::string pass = p.Pass.empty() ? "" : "******";
  return "程序运行参数: Mode:" + std::to_string(p.Mode) + " User:" + p.User + " Pass:" + pass +
         " FirstModule:" + p.FirstModule + " FirstFrame:" + std::to_string(p.FirstFrame) + " WareID:" + p.WareID;
}

bool SaveWindowBounds(platform::IniFile& ini, const rt::TSystemConfig& c) {
  // Having nothing to save counts as success, so false always means a failed write.
  if (!c.SingleModeFlag) return true;
  return ini.writeInteger(kSystemSection, "DefaultHeight", c.DefaultHeight) &&
         ini.writeInteger(kSystemSection, "DefaultWidth", c.DefaultWidth) &&
         ini.writeInteger(kSystemSection, "DefaultLeft", c.DefaultLeft) &&
         ini.writeInteger(kSystemSection, "DefaultTop", c.DefaultTop);
}

bool SaveLockSettings(platform::IniFile& ini, const rt::TSystemConfig& c) {
  return ini.writeBool(kSystemSection, "AutoLockScreenFlag", c.AutoLockScreenFlag) &&
         ini.writeInteger(kSystemSection, "LockScreenTime", c.LockScreenTime);
}

bool SaveSystemFlags(platform::IniFile& ini, const rt::TSystemConfig& c, const rt::TRunParams& params) {
  bool written = true;
  // With a mode on the command line the flags in config may come from ApplyRunMode. Writing them
  // would turn a choice made for one run into the file's setting.
  if (params.Mode == 0) {
    written = ini.writeBool(kSystemSection, "SingleModeFlag", c.SingleModeFlag) &&
              ini.writeBool(kSystemSection, "SingleMarketFlag", c.SingleMarketFlag);
  }
  // After a failed write the remaining keys are not tried, and the failure stays in the result.
  written = written && SaveLockSettings(ini, c);
  if (c.SingleMarketFlag) written = written && ini.writeString(kSystemSection, "ActiveModuleName", c.ActiveModuleName);
  return written;
}

}  // namespace shell
