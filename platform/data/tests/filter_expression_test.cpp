#include "platform/data/filter_expression.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace platform {
namespace {

// One row: BankID 'B1', PtlCode '50003', Amount 120 (integer), Memo null.
struct Row {
  std::map<std::string, std::pair<Cell, FieldType>> cells{
      {"BANKID", {FieldValue(std::string("B1")), FieldType::String}},
      {"PTLCODE", {FieldValue(std::string("50003")), FieldType::String}},
      {"AMOUNT", {FieldValue(int64_t{120}), FieldType::Integer}},
      {"MEMO", {std::nullopt, FieldType::String}},
  };
  FieldRef operator()(std::string_view name) const {
    std::string upper;
    for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto it = cells.find(upper);
    if (it == cells.end()) return {};
    return {&it->second.first, it->second.second};
  }
};

TEST(FilterExpression, EvaluatesAgainstARow) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {
      {"bankid='B1' and PtlCode='50003'", true},
      {"bankid='B1' and PtlCode='50005'", false},
      {"BANKID = 'B2' or PTLCODE = '50003'", true},
      {"not (bankid='B1')", false},
      {"Amount > 100 and Amount <= 120", true},
      {"Amount = '120'", true},  // a numeric field compares by value
      {"Amount < 99", false},
      {"bankid <> 'b1'", true},  // texts compare with case
      {"Memo = ''", true},       // a null reads as empty text
      {"[BankID]='B1'", true},
      {"bankid='B''1'", false},
      {"(bankid='X' or bankid='B1') and not Amount>=200", true},
      {"PtlCode > '4'", true},   // a text field compares as text
  };
  Row row;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FilterExpression(c.text).matches(row), c.expected);
  }
}

TEST(FilterExpression, RejectsMalformedTextAndUnknownFields) {
  for (const char* text : {"bankid=", "bankid='B1", "bankid 'B1'", "(bankid='B1'", "bankid='B1' and", "a=1 b=2"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(FilterExpression{text}, DataSetError);
  }
  Row row;
  EXPECT_THROW(FilterExpression("nosuch='x'").matches(row), DataSetError);
  EXPECT_THROW(FilterExpression("Amount='abc'").matches(row), DataSetError);
}

// Parentheses, "not" and chains of "and" nest the parser and the tree that
// matching walks: past a limit the text is refused instead of the stack overflowing.
TEST(FilterExpression, RefusesNestingPastItsLimit) {
  auto repeat = [](const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
  };
  const std::string compare = "bankid='B1'";
  Row row;
  EXPECT_TRUE(FilterExpression(repeat("(", 99) + compare + repeat(")", 99)).matches(row));
  for (const std::string& text : {repeat("(", 100000) + compare + repeat(")", 100000), repeat("not ", 100000) + compare,
                                  compare + repeat(" and " + compare, 100000)}) {
    SCOPED_TRACE(text.substr(0, 20));
    try {
      FilterExpression expression(text);
      ADD_FAILURE() << "accepted";
    } catch (const DataSetError& error) {
      EXPECT_NE(std::string(error.what()).find("nesting deeper than 100 levels"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace platform
