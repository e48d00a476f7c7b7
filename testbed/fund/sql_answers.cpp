/*
 * Plays the database behind the SQL request without parsing any SQL. The text is compared with a
 * handful of known statements; a match is answered with a fixed or filtered dataset, and anything
 * else is refused. The packet builders turn rows of UTF-8 strings into one binary dataset, which
 * is then split into reply packets.
 */
#include "testbed/fund/sql_answers.h"

#include <optional>
#include <vector>

#include "platform/core/gbk.h"
#include "testbed/fund/fund_packets.h"

namespace testbed {
namespace {

using Kind = PacketColumn::Kind;
using Rows = std::vector<std::vector<PacketValue>>;

// Statements are compared character for character, including case and doubled blanks, so any
// change in the client's text must be repeated here or the query is refused.
constexpr const char* kBankListSql =
    "select a.BankID, BankName, CompId, SubCompId, CheckInOut, CompBankAcctNo,CompBalaAcctNo,b.IfSendToBank,"
    "b.NoSendRetState,a.ActUrl from T_BankInfo a,T_PtlCodeIfSend b  where a.BankID=b.BankID and b.PtlCode='50003' "
    "and  (b.IfSendToBank='0' or (b.IfSendToBank='1' and b.NoSendRetState='0'))";
constexpr const char* kCardKindSql = "select CODE,Name From T_CARDIDTYPE WHERE BANKID='0' order by CODE";
constexpr const char* kRulesSql =
    "select BANKID,PTLCODE,ORDERNO,upper(FDNAME) as FDNAME,NEEDINPUT,FDDEFAULT,upper(RELFDNAME) as RELFDNAME,"
    "RELCKVALUE,CTLNAME,ERRNO,ERRINFO,MEMO from T_PtlNeedDic order by BankID,PtlCode,OrderNo";
constexpr const char* kDefinitionsSql = "Select * from sysRepositoryManager WHERE PROID ='BK'";
constexpr const char* kBranchesSql = "select bankid,relbankid,relbankname from T_RELBANKINFO";
// Stops right before the quoted value, which quotedTail reads from the rest of the statement.
constexpr const char* kTraderSql =
    "SELECT FULLNAME, ADDRESS, CONNPHONE, ZIPCODE, FAX, EMAIL,RMBBANKNAME,RMBBANKNO, KIND, TELNO,REGMONEY,CONNPERSON,"
    "CARDNO,Custopentype,Cardidtype,Cardid FROM V_FIRMS WHERE FIRMID=";
constexpr const char* kCitySql = "select ccode,cname from t_province a,t_city b where a.pcode=b.pcode and b.pcode=";

// Only the name is given, so each column keeps the default kind, Text.
std::vector<PacketColumn> texts(std::initializer_list<const char*> names) {
  std::vector<PacketColumn> columns;
  for (const char* name : names) columns.push_back({name});
  return columns;
}

// Wraps each string as a value that is present; "" therefore goes out as an empty text, never as a
// null.
Rows values(const std::vector<std::vector<std::string>>& rows) {
  Rows out;
  for (const auto& row : rows) out.emplace_back(row.begin(), row.end());
  return out;
}

// Rows are sent as listed, so they must be kept in the order the SQL asks for: bank, request code,
// order number. Rules for bank "0" stand beside those of single banks and can differ: FAXNO is
// optional under "0" but required under "002". The 50003 row belongs to another request, so a
// reader after 10001 has to check PTLCODE.
std::string rulesPacket() {
  // A row of kind 2 (RELFDNAME "SIGN") needs nothing by itself: NEEDINPUT 0.
  const std::vector<std::vector<std::string>> rows{
      {"0", "10001", "1", "CUSTADDRESS", "1", "", "", "", "ed_CustAddress", "E1001", "客户地址不能为空", ""},
      {"0", "10001", "2", "TELNO", "1", "", "", "", "ed_TelNo", "E1002", "电话号码不能为空", ""},
      {"0", "10001", "3", "PROVINCE", "1", "", "", "", "edt_Province", "E1003", "省不能为空", ""},
      {"0", "10001", "4", "CITY", "1", "", "", "", "edt_City", "E1004", "市不能为空", ""},
      {"0", "10001", "5", "EMAIL", "0", "", "", "", "ed_Email", "", "", ""},
      {"0", "10001", "6", "FAXNO", "0", "", "", "", "ed_FaxNo", "", "", ""},
      {"0", "10001", "7", "ACCBANKNAME", "1", "", "", "", "edt_AccBankName", "E1007", "开户银行不能为空", ""},
      {"0", "10001", "8", "BANKSUBID", "0", "", "", "", "lb_BankSubId", "", "", "行号按银行设置"},
      {"0", "50003", "1", "CARDID", "1", "", "", "", "ed_CardID", "", "", "另一请求的规则"},
      {"001", "10001", "1", "CUSTBANKPASS", "1", "", "", "", "ed_PassWord", "E2001", "银行密码不能为空", ""},
      {"001", "10001", "2", "POSTCODE", "1", "", "", "", "ed_PostCode", "E2002", "邮政编码不能为空", ""},
      {"001", "10001", "3", "BANKSUBID", "0", "", "SIGN", "1", "lb_BankSubId", "E2003", "他行账户需填银行行号", ""},
      {"001", "10001", "4", "RELBANKID", "0", "", "SIGN", "1", "ed_Relbankid", "E2004", "他行账户需填联行行号", ""},
      {"001", "10001", "5", "BANKIDIN", "0", "", "SIGN", "1", "edt_BankIDIn", "E2005", "他行账户需填开户行标识", ""},
      {"002", "10001", "1", "RELNAME", "1", "", "", "", "ed_relname", "E3001", "授权代理人姓名不能为空", ""},
      {"002", "10001", "2", "RELCARDIDTYPE", "1", "", "", "", "ded_relcardidtype", "", "", ""},
      {"002", "10001", "3", "RELCARDID", "1", "", "", "", "ed_relcardid", "", "", ""},
      {"002", "10001", "4", "FAXNO", "1", "", "", "", "ed_FaxNo", "", "", ""},
  };
  return dataPacket(texts({"BANKID", "PTLCODE", "ORDERNO", "FDNAME", "NEEDINPUT", "FDDEFAULT", "RELFDNAME",
                           "RELCKVALUE", "CTLNAME", "ERRNO", "ERRINFO", "MEMO"}),
                    values(rows));
}

// The columns are added in groups because text and integer kinds alternate. Their order must match
// the 14 values of the row below, which are paired with them by position.
std::string definitionsPacket() {
  std::vector<PacketColumn> columns = texts({"CodeID", "PROID", "DBID", "sqlString"});
  for (const char* name : {"Sizeable", "Width", "ShowHeader"}) columns.push_back({name, Kind::Integer});
  for (const char* name : {"KeyFieldNames", "ListFieldNames"}) columns.push_back({name});
  for (const char* name : {"ListFieldIndex", "DisplayFieldIndex"}) columns.push_back({name, Kind::Integer});
  for (const char* name : {"ListFieldCN", "ListFieldWidth"}) columns.push_back({name});
  columns.push_back({"RType", Kind::Integer});
  // DBID is a real null. The sqlString value is the branch query itself, so a client that runs it
  // gets an answer from sqlAnswer. The lists separated by semicolons run in parallel: relbankid
  // has width 100 and relbankname 260.
  const Rows rows{{"RelBankID", "BK", std::nullopt, kBranchesSql, "1", "380", "1", "relbankid", "relbankid;relbankname",
                   "0", "0", "联行行号;开户行名称", "100;260", "0"}};
  return dataPacket(columns, rows);
}

// The branch query has no condition, so every row is sent whatever the bank: three for 001, two
// for 002 and one for 003. Bank 005 can be signed but has no branch here.
const std::vector<std::vector<std::string>>& branchRows() {
  static const std::vector<std::vector<std::string>> rows{
      {"001", "102100000017", "中国工商银行北京市分行营业部"}, {"001", "102290000011", "中国工商银行上海市分行营业部"},
      {"001", "102584000002", "中国工商银行深圳市分行营业部"}, {"002", "105100000025", "中国建设银行北京市分行营业部"},
      {"002", "105290000012", "中国建设银行上海市分行营业部"}, {"003", "103100000026", "中国农业银行北京市分行营业部"},
  };
  return rows;
}

std::string traderPacket(const std::string& firmId) {
  const auto columns = texts({"FULLNAME", "ADDRESS", "CONNPHONE", "ZIPCODE", "FAX", "EMAIL", "RMBBANKNAME", "RMBBANKNO",
                              "KIND", "TELNO", "REGMONEY", "CONNPERSON", "CARDNO", "Custopentype", "Cardidtype",
                              "Cardid"});
  std::vector<std::vector<std::string>> rows;
  // Any other firm gets the columns without a row, which is a successful but empty result, not a
  // refusal.
  if (firmId == "T10015") {
    rows.push_back({"北京华信商贸有限公司 ", "北京市朝阳区建国路88号", "010-65881234", "100022", "010-65881235",
                    "finance@huaxin.com.cn", "中国工商银行北京朝阳支行", "6222020200012345678", "1", "13901234567",
                    "5000000.00", "张伟", "110105198001011234", "1", "9", "91110105MA0012345X"});
  }
  return dataPacket(columns, values(rows));
}

std::string cityPacket(const std::string& province) {
  // The third item is the province, used only to filter and not sent.
  static const std::vector<std::vector<std::string>> cities{
      {"1101", "北京市", "11"}, {"1201", "天津市", "12"}, {"1301", "石家庄市", "13"}, {"1302", "唐山市", "13"},
      {"3101", "上海市", "31"}, {"3201", "南京市", "32"}, {"3202", "无锡市", "32"}, {"3205", "苏州市", "32"},
      {"3301", "杭州市", "33"}, {"3302", "宁波市", "33"}, {"3701", "济南市", "37"}, {"3702", "青岛市", "37"},
      {"4401", "广州市", "44"}, {"4403", "深圳市", "44"}, {"5001", "重庆市", "50"}, {"5101", "成都市", "51"},
  };
  std::vector<std::vector<std::string>> rows;
  for (const auto& city : cities) {
    // Province "32" yields 3201, 3202 and 3205; an unknown one yields no rows.
    if (city[2] == province) rows.push_back({city[0], city[1]});
  }
  return dataPacket(texts({"ccode", "cname"}), values(rows));
}

// The text inside the single quotes at the end of the SQL, quotes undoubled.
std::optional<std::string> quotedTail(const std::string& sql, const std::string& head) {
  // No value means the SQL is a different statement, which lets the caller try the next one.
  if (sql.rfind(head, 0) != 0) return std::nullopt;
  const std::string tail = sql.substr(head.size());
  // The size test keeps a single quote from counting as both the opening and the closing one.
  if (tail.size() < 2 || tail.front() != '\'' || tail.back() != '\'') return std::nullopt;
  std::string text;
  // Runs between the outer quotes: 'a''b' gives a'b, and '' gives an empty text, which is still a
  // match.
  for (size_t i = 1; i + 1 < tail.size(); ++i) {
    text += tail[i];
    if (tail[i] == '\'') ++i;  // a doubled quote is one
  }
  return text;
}

}  // namespace

// Values follow the column order of the bank list SQL. Each row also meets that statement's
// condition: the last two flags are 0 and 0 for banks 001 and 002, and 1 and 0 for 003 and 005.
// Only 005 carries the web address.
std::vector<std::vector<std::string>> signableBankRows(const std::string& webSignUrl) {
  return {
      {"001", "工商银行", "C001", "S01", "1", "0200001234567890123", "0200009876543210987", "0", "0", ""},
      {"002", "建设银行", "C001", "S02", "1", "1100012345678901234", "1100098765432109876", "0", "0", ""},
      {"003", "农业银行", "C001", "S03", "1", "0401001234567890123", "0401009876543210987", "1", "0", ""},
      {"005", "招商银行", "C001", "S05", "1", "7550001234567890123", "7550009876543210987", "1", "0", webSignUrl},
  };
}

std::vector<FundAction> sqlAnswer(const FundRequest& request, const std::string& webSignUrl) {
  // The request arrives in GBK, while the statements and the quoted values are compared in UTF-8.
  const std::string sql = platform::fromGbk(request.value("SqlStr"));
  const FundAction refused = FundAction::send(errorPacket("80003", "80001", platform::toGbk("SQL语句执行失败")));
  // The database name is checked first, so even a known statement is refused for any other name.
  if (request.value("AccDB") != "Bank") return {refused};
  // Stays without a value when no statement matches. That differs from a dataset without rows,
  // which is still a packet.
  std::optional<std::string> packet;
  if (sql == kBankListSql) {
    packet = dataPacket(texts({"BankID", "BankName", "CompId", "SubCompId", "CheckInOut", "CompBankAcctNo",
                               "CompBalaAcctNo", "IfSendToBank", "NoSendRetState", "ActUrl"}),
                        values(signableBankRows(webSignUrl)));
  } else if (sql == kCardKindSql) {
    packet = dataPacket(texts({"CODE", "Name"}), values({{"0", "其它"}, {"1", "身份证"}, {"2", "护照"},
                                                          {"3", "军官证"}, {"8", "组织机构代码"}, {"9", "营业执照"}}));
  } else if (sql == kRulesSql) {
    packet = rulesPacket();
  } else if (sql == kDefinitionsSql) {
    packet = definitionsPacket();
  } else if (sql == kBranchesSql) {
    packet = dataPacket(texts({"bankid", "relbankid", "relbankname"}), values(branchRows()));
  } else if (const auto firm = quotedTail(sql, kTraderSql)) {
    // The name in quotes is passed on unchecked; traderPacket decides whether there is a row for
    // it.
    packet = traderPacket(*firm);
  } else if (const auto province = quotedTail(sql, kCitySql)) {
    packet = cityPacket(*province);
  }
  if (!packet) return {refused};
  std::vector<FundAction> actions;
  // A long dataset becomes several packets, sent in order as separate actions.
  for (std::string& part : dataReply("80003", *packet)) actions.push_back(FundAction::send(std::move(part)));
  return actions;
}

void answerSqlQueries(FundServer& server, const std::string& webSignUrl) {
  // The address is copied into the script, which is run long after this call has returned.
  server.script("80003", [webSignUrl](const FundRequest& request) { return sqlAnswer(request, webSignUrl); });
}

}  // namespace testbed
