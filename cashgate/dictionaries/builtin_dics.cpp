/*
 * Fills a dictionary store with fixed code lists. A constant table pairs each list's name with its
 * text, and one function empties the store and hands it the pairs from top to bottom. The text is
 * passed on whole and nothing is split here, so its tabs and line breaks must already be right in
 * the table.
 */
#include "cashgate/dictionaries/builtin_dics.h"

#include "cashgate/dictionaries/dic_store.h"

namespace cashgate {
namespace {

// Both members point to string literals, which last as long as the program, so nothing is copied
// or freed here. Codes are text and keep their leading zeros: "00" in CuestType is not "0".
struct BuiltinDic {
  const char* name;
  const char* entries;
};

// Code TAB text, CR LF between entries; Area and SetFirmRate end with one too,
// and the text of AcctType 1 ends with a blank.
constexpr BuiltinDic kBuiltinDics[] = {
    {"BusinType", "0\t普通转账\r\n1\t外汇业务"},
    {"CustOpenType", "0\t个人\r\n1\t公司"},
    {"BankAccType", "0\t本行账户\r\n1\t他行账户"},
    {"CuestType", "00\t个人本地\r\n01\t个人异地\r\n10\t公司本地\r\n11\t公司异地"},
    {"Area", "0\t本地\r\n1\t异地\r\n"},
    {"CardIDType", "1\t身份证\r\n8\t组织机构代码\r\n9\t营业执照\r\n0\t其它"},
    {"SerialStatus", "0\t成功\r\n1\t存疑\r\n2\t失败\r\n3\t已冲正\r\n4\t流水不存在"},
    {"MoneySty", "0\t保证金\r\n1\t货款"},
    {"TradeStart", "0\t市场发起\r\n1\t银行发起"},
    {"TradeType", "0\t市场转银行\r\n1\t银行转市场"},
    {"CheckState", "0\t解约\r\n1\t签约\r\n2\t预签约\r\n3\t预解约\r\n4\t未签约"},
    {"BKCHECKSTATE", "0\t解约\r\n1\t签约\r\n2\t预签约\r\n3\t预解约\r\n4\t未签约"},
    {"State", "0\t未审核\r\n1\t已复审\r\n2\t已初审\r\n3\t初审否决\r\n4\t复审否决\r\n5\t待确认"},
    {"CheckInOut", "0\t签退\r\n1\t签到"},
    {"CheckAccount", "0\t未对账\r\n1\t已对账"},
    {"DifWay", "0\t银行多出数据\r\n1\t交易系统多出数据\r\n2\t资金不等"},
    {"AutoChkIn", "0\t手动签到\r\n1\t自动签到"},
    {"AutoChkOut", "0\t手动签退\r\n1\t自动签退"},
    {"InCheck", "0\t初审\r\n1\t复审\r\n2\t超限审核\r\n3\t不需审核"},
    {"OutCheck", "0\t初审\r\n1\t复审\r\n2\t超限审核\r\n3\t不需审核"},
    {"IfSendToBank", "0\t连接\r\n1\t不连接"},
    {"IfRate", "0\t不收取\r\n1\t收取"},
    {"BankType", "0\t正常转账\r\n1\t网银转账"},
    {"IsHangUp", "0\t正常\r\n1\t挂起"},
    {"ExchangeType", "0\t购汇\r\n1\t结汇"},
    {"iotradetype", "0\t银行出金\r\n1\t银行入金\r\n2\t市场出金\r\n3\t市场入金\r\n4\t未知类型"},
    {"collectmemo", "0\t资金不等\r\n1\t系统多出数据\r\n2\t银行多出数据"},
    {"OutMuti", "0\t允许多笔出金\r\n1\t未审核不允许再出金"},
    {"InMuti", "0\t允许多笔入金\r\n1\t未审核不允许再入金"},
    {"ECheckAccount", "0\t未对账\r\n1\t已对账"},
    {"SetFirmRate", "0\t模板\r\n"},
    {"AUTHORCTYPE", "1\t身份证\r\n8\t组织机构代码\r\n9\t营业执照\r\n0\t其它"},
    {"NoteType", "0\t系统通知\r\n1\t银行通知\r\n2\t提醒"},
    {"FuncFlag", "0\t清算\r\n1\t对账"},
    {"SIGN", "0\t本行\r\n1\t异行"},
    {"AcctType", "0\t银行卡\r\n1\t存折 "},
};

}  // namespace

// Lists that were added to the store earlier are lost, so any further ones must be added after
// this call.
void InitBuiltinDics(DicStore& store) {
  store.Clear();
  for (const BuiltinDic& dic : kBuiltinDics) store.AddDic(dic.name, dic.entries);
}

}  // namespace cashgate
