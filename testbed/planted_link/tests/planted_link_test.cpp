// Every final file Client, Loanwell and Cashgate write in a folder the user
// picks, where another user planted a link to a file of the victim's: each
// writer refuses it with a clear error, and the file the link leads to is
// never touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "cashgate/core/app_path.h"
#include "cashgate/core/day_log.h"
#include "cashgate/core/host_folder.h"
#include "cashgate/core/log_file.h"
#include "cashgate/grid/grid_error_log.h"
#include "cashgate/settings/server_sections.h"
#include "platform/core/clock.h"
#include "platform/core/file_bytes.h"
#include "platform/core/ini_file.h"
#include "platform/core/tests/planted_link.h"
#include "platform/core/tests/problems_seen.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/grid/export_table.h"
#include "platform/grid/export_writers.h"
#include "plugins/financing/core/log_writer.h"
#include "plugins/financing/core/tactic.h"
#include "plugins/financing/core/xml_base.h"
#include "runtime/contract/system_config.h"
#include "runtime/core/sys_log.h"
#include "shell/core/host_config.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::TempFolder;

constexpr const char* kRefusal = "它是另一用户(uid 65534)放置的链接";

// What a writer said of its failure: the text of what it threw, its report, or its log's.
using Said = platform::testing::ProblemsSeen;

class OneRow final : public platform::ExportTable {
 public:
  const std::vector<platform::ExportColumn>& columns() const override { return columns_; }
  int rowCount() const override { return 1; }
  std::string text(int, int) const override { return "T001"; }
  std::optional<platform::ExportNumber> number(int, int) const override { return std::nullopt; }
  bool hasFooter() const override { return false; }
  std::string footer(int) const override { return {}; }

 private:
  std::vector<platform::ExportColumn> columns_{{"交易商"}};
};

std::string today() { return cashgate::compactDate(platform::clock().localNow()); }

struct Written {
  const char* name;
  // The file the writer writes, relative to the folder it is pointed at.
  std::function<std::string()> file;
  std::function<void(const fs::path& folder, Said& said)> write;
};

void PrintTo(const Written& c, std::ostream* out) { *out << c.name; }

void exporting(void (*writer)(const platform::ExportTable&, const fs::path&), const fs::path& file, Said& said) {
  try {
    writer(OneRow(), file);
  } catch (const std::exception& error) {
    said.add(error.what());
  }
}

const Written kWriters[] = {
    {"ClientDayLog", [] { return "Logs/" + cashgate::dashedDate(platform::clock().localNow()) + ".log"; },
     [](const fs::path& folder, Said& said) {
       rt::TSysLog log((folder / "Logs").string() + "/");
       log.SetWriteFailureReport([&said](const std::string& text) { said.add(text); });
       log.AddLog(rt::lgError, "trader T001");
       log.Flush();
     }},
    {"ClientConfigIni", [] { return "Config.ini"; },
     [](const fs::path& folder, Said&) {
       platform::IniFile ini((folder / "Config.ini").string());
       shell::SaveLockSettings(ini, rt::TSystemConfig());
     }},
    {"LoanwellLog", [] { return "Logs/Loanwell.Log"; },
     [](const fs::path& folder, Said&) {
       loanwell::TSysLogManager log;
       log.AddLog("trader T001", (folder / "Logs/Loanwell.Log").string());
       log.Flush();
     }},
    {"LoanwellConfigIni", [] { return "Config.ini"; },
     [](const fs::path& folder, Said&) {
       loanwell::TTacticClass(std::string(), (folder / "Config.ini").string()).WriteBool("Config", "AutoQuery", true);
     }},
    {"LoanwellDictionaryCopy", [] { return "Loanwell.dat"; },
     [](const fs::path& folder, Said& said) {
       loanwell::TXMLBase dictionary(loanwell::TDictionaryBytes{"<Root/>", "test"});
       try {
         dictionary.SaveAs((folder / "Loanwell.dat").string());
       } catch (const std::exception& error) {
         said.add(error.what());
       }
     }},
    {"CashgateDayLog", [] { return "logs/" + today() + ".log"; },
     [](const fs::path& folder, Said& said) {
       cashgate::setAppPath(folder);
       try {
         cashgate::WriteLog("trader T001");
       } catch (const std::exception& error) {
         said.add(error.what());
       }
     }},
    {"CashgateRequestLog", [] { return "logs/T001" + today() + ".mlog"; },
     [](const fs::path& folder, Said& said) {
       try {
         cashgate::appendLogLine(folder / "logs" / cashgate::requestLogName("T001", platform::clock().localNow()), "x");
       } catch (const std::exception& error) {
         said.add(error.what());
       }
     }},
    {"CashgateGridErrorLog", [] { return "logs/" + today() + ".txt"; },
     [](const fs::path& folder, Said&) {
       cashgate::setHostFolder(folder.string() + "/");
       cashgate::WriteErrorLog("grid error");
       cashgate::setHostFolder("");
     }},
    {"CashgateBankIni", [] { return "Bank.ini"; },
     [](const fs::path& folder, Said&) {
       cashgate::setAppPath(folder);
       cashgate::WriteServerSections("MoneyServer", {{"主站", "127.0.0.1", "9000"}});
     }},
    {"CashgateSavedTransferLog", [] { return "transfer.rtf"; },
     [](const fs::path& folder, Said&) { platform::writeFileBytes(folder / "transfer.rtf", "{\\rtf1}"); }},
    {"ExportXlsx", [] { return "grid.xlsx"; },
     [](const fs::path& folder, Said& said) { exporting(platform::writeExcel, folder / "grid.xlsx", said); }},
    {"ExportHtm", [] { return "grid.htm"; },
     [](const fs::path& folder, Said& said) { exporting(platform::writeHtml, folder / "grid.htm", said); }},
    {"ExportTxt", [] { return "grid.txt"; },
     [](const fs::path& folder, Said& said) { exporting(platform::writeText, folder / "grid.txt", said); }},
};

class PlantedLink : public ::testing::TestWithParam<Written> {};

TEST_P(PlantedLink, IsRefusedWithAClearErrorAndNeverFollowed) {
  const Written& c = GetParam();
  TempFolder shared, victims;
  // A folder every user writes to, as a shared sticky folder is.
  fs::permissions(shared.path(), fs::perms(01777));
  fs::create_directories(shared / "Logs");
  fs::create_directories(shared / "logs");
  platform::testing::writeBytes(victims / "victim", "keep");
  const fs::path file = shared / c.file();
  if (!platform::testing::plantLink(victims / "victim", file))
    GTEST_SKIP() << "only root can hand a link to another user";

  Said said;
  c.write(shared.path(), said);

  EXPECT_EQ(platform::testing::readBytes(victims / "victim"), "keep");
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_THAT(said.all(), ::testing::AllOf(::testing::HasSubstr(file.string()), ::testing::HasSubstr(kRefusal)));
  cashgate::setAppPath({});
}

INSTANTIATE_TEST_SUITE_P(EveryFinalFile, PlantedLink, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
