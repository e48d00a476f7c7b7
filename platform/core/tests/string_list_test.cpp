/*
 * Checks how StringList splits text into lines and treats a line as a name and value.
 */
#include "platform/core/string_list.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(StringList, SplitsEveryLineBreakKind) {
  StringList list;
  list.setText("a\r\nb\nc\rd");
  ASSERT_EQ(list.count(), 4u);
  EXPECT_EQ(list[3], "d");
  // Whatever breaks came in, text() ends each line with CRLF, the last included.
  EXPECT_EQ(list.text(), "a\r\nb\r\nc\r\nd\r\n");
}

TEST(StringList, NamesIgnoreCaseAndValueIsAfterTheFirstEquals) {
  StringList list;
  list.add("Host=a=b");
  list.add("plain");
  EXPECT_EQ(list.indexOfName("HOST"), 0);
  EXPECT_EQ(list.value("host"), "a=b");
  EXPECT_EQ(list.value("plain"), "");
  EXPECT_EQ(list.name(1), "plain");
  // Replacing a value rewrites the whole line, so the name takes the caller's spelling.
  list.setValue("HOST", "x");
  list.setValue("New", "y");
  EXPECT_EQ(list.text(), "HOST=x\r\nplain\r\nNew=y\r\n");
}

}  // namespace
}  // namespace platform
