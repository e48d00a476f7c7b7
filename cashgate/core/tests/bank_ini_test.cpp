/*
 * Tests the Bank.ini readers, the settings loaded through them, the day log and the request log
 * against real files. Each test builds its BankFolder first, because the calls under test take no
 * folder and depend on the one it sets up. Its clock is under the test's control, so file names
 * and time stamps can be compared exactly.
 */
#include "cashgate/core/bank_ini.h"

#include <gtest/gtest.h>

#include "cashgate/core/bank_paras.h"
#include "cashgate/core/bank_transfer.h"
#include "cashgate/core/day_log.h"
#include "cashgate/core/tests/bank_test_support.h"

namespace cashgate {
namespace {

using testing::BankFolder;
using platform::testing::readBytes;

TEST(BankIni, TypedReadersFollowTheSettingsRules) {
  BankFolder bank(
      "[system]\r\nOn=2\r\nOff=0\r\nWord=x\r\nCount=12\r\nBadCount=12a\r\nHex=$10\r\n"
      "[LabelCaption]\r\nfrmLoginMoney=登录=资金\r\n"
      "[RTBIOKind]\r\nA=全部\r\nB=入金=1\r\nC=\r\n");
  // On=2 shows that a number other than 1 also reads as true.
  EXPECT_TRUE(ReadIniBool("system", "On", false));
  EXPECT_FALSE(ReadIniBool("system", "Off", true));
  EXPECT_TRUE(ReadIniBool("system", "Word", true));  // not a number: the default
  EXPECT_FALSE(ReadIniBool("system", "Missing", false));
  EXPECT_EQ(ReadIniInteger("system", "Count", 6), 12);
  // "12a" is refused as a whole, not read as 12, so the fallback 6 comes back.
  EXPECT_EQ(ReadIniInteger("system", "BadCount", 6), 6);
  // A leading $ marks a hexadecimal number.
  EXPECT_EQ(ReadIniInteger("system", "Hex", 0), 16);
  // Only the first equals sign splits key from value; the second belongs to the caption.
  EXPECT_EQ(ReadLabelCaption("frmLoginMoney", "design"), "登录=资金");
  EXPECT_EQ(ReadLabelCaption("frmCashgate", "design"), "design");
  // The values come in file order without their keys, and the empty C keeps its place in the list.
  EXPECT_EQ(ReadSectionValues("RTBIOKind"), (std::vector<std::string>{"全部", "入金=1", ""}));
  EXPECT_TRUE(ReadSectionValues("NoSuchSection").empty());

  // RTBIOKind gave three values above and must give none now, so the readers may not answer from
  // an earlier read.
  std::filesystem::remove(bank.folder / "Bank.ini");
  EXPECT_TRUE(ReadIniBool("system", "SetButtonVisible", true));
  EXPECT_EQ(ReadIniString("system", "Post_Code", "UTF8"), "UTF8");
  EXPECT_TRUE(ReadSectionValues("RTBIOKind").empty());
}

TEST(BankIni, ParasReadTheirSectionsOrKeepDefaults) {
  BankFolder bank(
      "[system]\r\nHost=10.1.2.3\r\nPort=7001\r\nTimeOut=900\r\nNetBank=1\r\nConnectStyle=1\r\n"
      "[OptionKind]\r\nItem0=登录\r\nItem15=状态\r\n"
      "[MoneyFieldsList]\r\n1=CHANGEMONEY\r\n2=BALANCE\r\n[DataFieldsList]\r\n1=TRADEDATE\r\n");
  TBankParas paras;
  paras.LoadFromIni();
  EXPECT_EQ(paras.Host, "10.1.2.3");
  EXPECT_EQ(paras.Port, 7001);
  EXPECT_EQ(paras.TimeOut, 900);
  EXPECT_TRUE(paras.NetBank);
  EXPECT_TRUE(paras.ConnectStyle);
  EXPECT_EQ(paras.OperationNames[0], "登录");
  EXPECT_EQ(paras.OperationNames[15], "状态");
  EXPECT_EQ(paras.MoneyFields.lines(), (std::vector<std::string>{"CHANGEMONEY", "BALANCE"}));
  EXPECT_EQ(paras.DateFields.count(), 1u);
  // The file has no section for time fields, which leaves the list empty and is no error.
  EXPECT_TRUE(paras.TimeFields.empty());
  EXPECT_TRUE(std::filesystem::is_directory(bank.folder / "logs"));

  std::filesystem::remove(bank.folder / "Bank.ini");
  // A fresh object, so that values from the first load cannot pass for defaults.
  TBankParas defaults;
  defaults.LoadFromIni();
  EXPECT_EQ(defaults.Host, "127.0.0.1");
  EXPECT_EQ(defaults.Port, 12345);
  EXPECT_EQ(defaults.TimeOut, 5000);
  EXPECT_FALSE(defaults.ConnectStyle);
}

TEST(DayLog, OneLinePerCallAndOneFilePerDay) {
  BankFolder bank;
  // Two seconds before midnight: the 3000 ms added below lead to 00:00:01 on the 10th, and the
  // third line must start a new file.
  bank.clock.setLocal({2026, 3, 9, 23, 59, 58, 0});
  WriteLog("第一行");
  WriteLog("second");
  bank.clock.advance(3000);  // past midnight
  WriteLog("third");
  EXPECT_EQ(readBytes(bank.folder / "logs" / "20260309.log"),
            platform::toGbk("2026-03-09  23:59:58  第一行\r\n2026-03-09  23:59:58  second\r\n"));
  EXPECT_EQ(readBytes(bank.folder / "logs" / "20260310.log"), "2026-03-10  00:00:01  third\r\n");
  EXPECT_EQ(std::filesystem::status(bank.folder / "logs" / "20260310.log").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(RequestLog, BlockGoesToTheTraderFileAndTheOwner) {
  BankFolder bank;
  testing::resetUnit(1);
  testing::RecordingOwner owner;
  TBankTransfer request;
  request.OwnerWnd = &owner;
  request.OperationName = "入金";
  request.Paras.TraderID = " T001 ";
  // The id has blanks around it and the text a line break. The file block must show both tidied,
  // while the owner's message keeps the break. The owner is given 2, without the 128.
  request.Log("line one\r\nline two", 2 | 128);
  const std::string block =
      "===========================【入金】===========================\r\n"
      "时间:2026-03-09 14:05:07\r\n交易商:T001\r\n信息:line one line two\r\n";
  EXPECT_EQ(readBytes(bank.folder / "logs" / "T00120260309.mlog"), platform::toGbk(block));
  // It names the trader and every transfer: for the user alone.
  EXPECT_EQ(std::filesystem::status(bank.folder / "logs" / "T00120260309.mlog").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(owner.blocks, (std::vector<testing::OwnerRecord>{{block, 2}}));
  EXPECT_EQ(owner.messages, (std::vector<testing::OwnerRecord>{{"line one\r\nline two", 2}}));

  request.Logging = false;
  request.Log("quiet", 0);
  // Still the one message from the first call: with Logging off, the owner hears nothing.
  EXPECT_EQ(owner.messages.size(), 1u);
}

TEST(RequestLog, TraderIdNeverLeavesTheLogFolder) {
  BankFolder bank;
  testing::resetUnit(1);
  // Separators of both kinds become underscores and dots stay, so "../../escape" turns into
  // ".._.._escape", a plain file name inside logs.
  for (const char* trader : {"../../escape", "..\\up", "a/b"}) {
    SCOPED_TRACE(trader);
    TBankTransfer request;
    request.Paras.TraderID = trader;
    request.Log("x", 0);
  }
  std::vector<std::string> files;
  // Walks the whole folder, so a file in a wrong subfolder shows up as an extra name, and one
  // written outside it as a missing name.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(bank.folder.path())) {
    if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), bank.folder.path()).string());
  }
  // Directory iteration has no fixed order, so the names are sorted before the comparison.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"Bank.ini", "logs/.._.._escape20260309.mlog", "logs/.._up20260309.mlog",
                                             "logs/a_b20260309.mlog"}));
}

}  // namespace
}  // namespace cashgate
