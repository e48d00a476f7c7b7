#pragma once
// What the dictionary tests share: a fund server answering the library's
// SQL, a library folder with its Bank.ini, a calling program's folder with
// the XML code tables, recorded message boxes, and a fresh store.
#include <gtest/gtest.h>

#include "cashgate/core/host_folder.h"
#include "cashgate/core/tests/bank_test_support.h"
#include "cashgate/dictionaries/builtin_dics.h"
#include "cashgate/dictionaries/dic_data.h"
#include "cashgate/dictionaries/dic_store.h"
#include "platform/window/recording_dialog_seam.h"
#include "testbed/code_tables/code_tables.h"
#include "testbed/fund/fund_server.h"
#include "testbed/fund/sql_answers.h"

namespace cashgate::testing {

inline const std::string kWebSignUrl = "http://127.0.0.1:9/sign";

class DictionaryFixture {
 public:
  DictionaryFixture() {
    testbed::answerSqlQueries(server, kWebSignUrl);
    resetUnit(server.port());
    testbed::copyCodeTables(host.path());
    setHostFolder(host.path().string());
    InitBuiltinDics(dicStore());
    dicData() = {};
  }
  ~DictionaryFixture() {
    setHostFolder({});
    InitBuiltinDics(dicStore());
    dicData() = {};
  }

  // The message boxes shown, as text.
  std::vector<std::string> boxes() const {
    std::vector<std::string> texts;
    for (const auto& request : seam.requests()) {
      if (request.what == platform::RecordingDialogSeam::What::MessageBox) texts.push_back(request.text);
    }
    return texts;
  }
  // The SQL texts of the requests 80003 the server received.
  std::vector<std::string> sqlSent() const {
    std::vector<std::string> texts;
    for (const auto& request : server.requests()) {
      if (request.code == "80003") texts.push_back(platform::fromGbk(request.value("SqlStr")));
    }
    return texts;
  }

  testbed::FundServer server;
  BankFolder library;
  TempFolder host;
  platform::RecordingDialogSeam seam;
  platform::ScopedDialogSeam useSeam{seam};
};

}  // namespace cashgate::testing
