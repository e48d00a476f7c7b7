/*
 * Fills the shared dictionary store and the shared tables from SQL replies and XML files, one
 * function per step, with InitDicInfo running the steps under a status window. Failure travels in
 * two ways: a step that returns false has already shown its message, while an exception is left
 * for InitDicInfo to show. Nothing is rolled back, so what was loaded before a failure stays in
 * place.
 */
#include "cashgate/dictionaries/init_dic_info.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "cashgate/controls/message_boxes.h"
#include "cashgate/controls/message_status.h"
#include "cashgate/dictionaries/dic_data.h"
#include "cashgate/dictionaries/dic_store.h"
#include "cashgate/dictionaries/sql_data.h"
#include "cashgate/dictionaries/xml_dic_loader.h"
#include "platform/core/gbk.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

const std::string kPrompt = "系统提示";

// The join keeps a bank whose row for '50003' has IfSendToBank '0', or '1' together with
// NoSendRetState '0'; '1' with any other state drops it.
constexpr const char* kBankListSql =
    "select a.BankID, BankName, CompId, SubCompId, CheckInOut, CompBankAcctNo,CompBalaAcctNo,b.IfSendToBank,"
    "b.NoSendRetState,a.ActUrl from T_BankInfo a,T_PtlCodeIfSend b  where a.BankID=b.BankID and b.PtlCode='50003' "
    "and  (b.IfSendToBank='0' or (b.IfSendToBank='1' and b.NoSendRetState='0'))";
constexpr const char* kCardKindSql = "select CODE,Name From T_CARDIDTYPE WHERE BANKID='0' order by CODE";
constexpr const char* kPtlNeedSql =
    "select BANKID,PTLCODE,ORDERNO,upper(FDNAME) as FDNAME,NEEDINPUT,FDDEFAULT,upper(RELFDNAME) as RELFDNAME,"
    "RELCKVALUE,CTLNAME,ERRNO,ERRINFO,MEMO from T_PtlNeedDic order by BankID,PtlCode,OrderNo";

// "code TAB text CR LF" for each row, from two columns of the reply; none
// for a failed reply or one without those columns.
std::optional<std::string> entriesOf(const SqlReply& reply, const char* codeColumn, const char* textColumn) {
  // No value means failure, while a good reply without rows gives an empty string, which
  // InitBankList accepts as an empty list.
  if (!reply.ok) return std::nullopt;
  const platform::DataPacket& packet = reply.packet;
  auto column = [&](const char* name) -> std::optional<size_t> {
    for (size_t i = 0; i < packet.fields.size(); ++i) {
      if (platform::sameTextAscii(packet.fields[i].name, name)) return i;
    }
    return std::nullopt;
  };
  const std::optional<size_t> codeAt = column(codeColumn), textAt = column(textColumn);
  if (!codeAt || !textAt) return std::nullopt;
  const size_t code = *codeAt, text = *textAt;
  std::string entries;
  for (const auto& row : packet.rows) {
    entries += platform::cellText(row[code], packet.fields[code].type) + "\t" +
               platform::cellText(row[text], packet.fields[text].type) + "\r\n";
  }
  return entries;
}

// Loads the tables in order, showing the first failure.
bool loadXmlDics(std::initializer_list<std::pair<const char*, const char*>> tables) {
  // Tables loaded before the failing one stay in the store, and those after it are not tried.
  for (const auto& [file, dicName] : tables) {
    std::string error;
    if (!LoadXMLDic(file, dicName, error)) {
      MessageBoxTC(error, kPrompt, platform::MB_ICONERROR);
      return false;
    }
  }
  return true;
}

}  // namespace

// A reply without the columns asked for fails as a refused one does.
bool InitBankList() {
  SqlReply banks = GetSqlData("Bank", kBankListSql);
  // The entries must be built before the packet is moved into BankInfoData below; afterwards there
  // would be no rows to rely on.
  std::optional<std::string> bankEntries = entriesOf(banks, "BankID", "BankName");
  if (!bankEntries) throw std::runtime_error("InitBankList初始化银行信息列表失败!");
  platform::DataSet& bankInfo = dicData().BankInfoData;
  // A filter left on the shared table would hide banks from every later list.
  bankInfo.setFiltered(false);
  bankInfo.setFilter("");
  bankInfo.setDataPacket(std::move(banks.packet));
  DicStore& store = dicStore();
  // Removing first matters for an empty list: AddDic with empty entries deletes an existing name
  // but keeps a new one, so the dictionary exists either way.
  store.Remove("BankID");
  store.AddDic("BankID", std::move(*bankEntries));

  std::optional<std::string> kinds = entriesOf(GetSqlData("Bank", kCardKindSql), "CODE", "Name");
  // The bank table and list are already replaced by now, so a throw here leaves them new beside
  // the previous certificate kinds.
  if (!kinds) throw std::runtime_error("InitBankList初始化证件信息列表失败!");
  store.Remove("CardIDType");
  store.AddDic("CardIDType", std::move(*kinds));
  return true;
}

bool InitCountryDic() { return loadXmlDics({{"T_CountryAreaCode.xml", "Nationality"}}); }

// The store has no aliases, so the same table is loaded once for each of the three names, and each
// name holds its own copy of the entries.
bool InitMoneyTypeDics() {
  return loadXmlDics({{"T_MoneyTypeCode.xml", "MoneyType"},
                      {"T_MoneyTypeCode.xml", "BaseMoneyType"},
                      {"T_MoneyTypeCode.xml", "ExMoneyType"}});
}

bool InitAreaDics() {
  return loadXmlDics({{"T_Province.xml", "Province"},
                      {"T_City.xml", "City"},
                      {"T_StPtlCode.xml", "PTLCODE"},
                      {"T_FIRMLIMITPARAM_STPtlCode.xml", "LimitPtlCode"},
                      {"T_BankCode.xml", "AccBankId"}});
}

bool InitPtlNeedDic() {
  SqlReply rules = GetSqlData("Bank", kPtlNeedSql);
  if (!rules.ok) {
    MessageBoxTC("初始化系统必输项数据失败!", kPrompt, platform::MB_ICONINFORMATION);
    return false;
  }
  dicData().PtlNeedData = std::move(rules.packet);
  return true;
}

bool InitRelBankDic() {
  platform::DataSet branches;
  std::string error;
  if (!LoadXMLDataSet("T_RELBANKINFO.xml", branches, error)) {
    MessageBoxTC(error, kPrompt, platform::MB_ICONERROR);
    return false;
  }
  // The shared table is replaced only after a successful load; a failed one leaves the earlier
  // content alone.
  dicData().RelBankData = branches.dataPacket();
  return true;
}

bool InitDicInfo() {
  struct Step {
    int position;
    const char* name;
    bool (*run)();
  };
  // The position is the progress out of 100 shown as the step starts, so 20 appears once the banks
  // are done. The order here is the order of running.
  static constexpr Step kSteps[] = {
      {0, "银行信息", InitBankList},          {20, "国家/地区信息", InitCountryDic},
      {40, "币种信息", InitMoneyTypeDics},   {60, "数据显示字典", InitAreaDics},
      {80, "系统信息必输项", InitPtlNeedDic}, {90, "银行行号", InitRelBankDic},
  };
  TMessageStatus status;
  for (const Step& step : kSteps) {
    const std::string text = std::string("正在获取 [") + step.name + "] ...";
    try {
      // This call sits inside the try as well, so an exception from the status window is shown
      // under the step's name like one from the step itself.
      status.ShowStatus(text, step.position, 100, true);
      // No box is added here, because a step that answers false has shown its own.
      if (!step.run()) return false;
    } catch (const std::exception& error) {
      MessageBoxTC(std::string("获取 [") + step.name + "] 时发生错误!原因:\n" + error.what(), kPrompt,
                   platform::MB_ICONINFORMATION);
      MessageBoxTC("初始化失败!系统无法运行!", kPrompt, platform::MB_ICONINFORMATION);
      return false;
    }
  }
  status.ShowStatus("", 100, 100, true);
  return true;
}

}  // namespace cashgate
