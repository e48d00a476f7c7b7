#include "runtime/contract/word_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/gbk.h"

namespace fs = std::filesystem;

namespace {

class WordReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("word_replace_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The file is GBK on disk, as the program finds it.
  rt::TWordReplaceClass loaded(const std::string& utf8Text) {
    std::ofstream(folder_ / "WordList.ini", std::ios::binary) << platform::toGbk(utf8Text);
    return rt::TWordReplaceClass(folder());
  }
  std::string folder() const { return folder_.string() + "/"; }

  fs::path folder_;
};

TEST_F(WordReplaceTest, MissingFileLeavesEveryWordAsItIs) {
  rt::TWordReplaceClass replace(folder());
  std::string result;
  replace.Replace("买入", result);
  EXPECT_EQ(result, "买入");
  EXPECT_TRUE(replace.WordList.empty());
  EXPECT_TRUE(replace.VagueList.empty());
}

TEST_F(WordReplaceTest, ExactThenOrderedPartialReplacements) {
  rt::TWordReplaceClass replace = loaded(
      "[WordList]\r\n"
      "买入=认购\r\n"
      "ab=   \r\n"
      "[VagueList]\r\n"
      "AB=X\r\n"
      "x=Y\r\n"
      "=nothing\r\n"
      "A=AA\r\n"
      "卖= 出让 \r\n");
  struct Case {
    const char* word;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"买入", "认购"},        // exact, not run through the partial lines
      {"买入 ", "买入 "},      // exact means the whole name
      {"ab", "Y"},             // blank exact value: AB->X, then X->Y on the growing result, case ignored
      {"a", "AA"},             // a value holding its name ends: the search goes on after it
      {"卖出价", "出让出价"},  // values are trimmed
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string result = "stale";
    replace.Replace(c.word, result);
    EXPECT_EQ(result, c.expected) << c.word;
    // In place, as a caller replacing its own text writes it.
    std::string text = c.word;
    replace.Replace(text, text);
    EXPECT_EQ(text, c.expected) << c.word << " in place";
  }
  // GBK 0x81 0x41 ends in the byte of "A"; the character must stay whole.
  const std::string trailA = platform::fromGbk("\x81\x41");
  std::string result;
  replace.Replace(trailA, result);
  EXPECT_EQ(result, trailA);
}

}  // namespace
