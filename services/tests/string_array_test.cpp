#include "services/string_array.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/rpc/remote_error.h"

namespace services {
namespace {

TEST(StringArray, GrowsByFourThenSixteenThenAQuarter) {
  struct Case {
    std::int32_t from, to;
  };
  for (const Case c : {Case{0, 4}, Case{4, 8}, Case{8, 12}, Case{12, 28}, Case{64, 80}, Case{65, 81}, Case{100, 125}}) {
    TStringArray array;
    array.Resize(c.from);
    array.Grow();
    EXPECT_EQ(array.Capacity(), c.to) << "from " << c.from;
    EXPECT_EQ(array.Count(), c.from) << "Grow leaves Count alone";
  }
}

TEST(StringArray, AddGrowsOnlyWhenTheStorageIsFull) {
  TStringArray array;
  std::vector<std::int32_t> capacities;
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(array.Add("P" + std::to_string(i)), i);
    capacities.push_back(array.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<std::int32_t>{4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12, 28}));
  EXPECT_EQ(array.Items(12), "P12");
  array.Clear();
  EXPECT_EQ(array.Add("again"), 0);
}

TEST(StringArray, BadIndexesRaiseTheirTextsAndLeaveTheArrayAlone) {
  TStringArray array;
  array.Add("a");
  array.Add("b");
  auto message = [](auto action) {
    try {
      action();
    } catch (const std::out_of_range& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { array.Items(-1); }), "Array index out of bounds (-1).");
  EXPECT_EQ(message([&] { array.SetItems(2, "x"); }), "Array index out of bounds (2).");
  EXPECT_EQ(message([&] { array.Delete(2); }), "Invalid index 2");
  EXPECT_EQ(array.Count(), 2);
  EXPECT_EQ(array.Items(1), "b");
}

TEST(StringArray, DeleteResizeAndAssign) {
  TStringArray array;
  for (const char* text : {"a", "b", "c"}) array.Add(text);
  array.Delete(0);
  EXPECT_EQ(array.Count(), 2);
  EXPECT_EQ(array.Capacity(), 2);  // storage shrinks with Count
  EXPECT_EQ(array.Items(0), "b");
  EXPECT_EQ(array.Items(1), "c");

  array.Resize(5);
  EXPECT_EQ(array.Count(), 5);
  EXPECT_EQ(array.Items(4), "");
  EXPECT_EQ(array.Items(1), "c");

  TStringArray copy;
  copy.Add("old");
  copy.Assign(array);
  EXPECT_EQ(copy.Count(), 5);
  EXPECT_EQ(copy.Items(0), "b");
  copy.Assign(copy);  // clearing first would lose every item
  EXPECT_EQ(copy.Count(), 5);
  EXPECT_EQ(copy.Items(1), "c");
  EXPECT_THROW(array.Resize(-1), std::invalid_argument);
}

// A reply read into an array that already holds texts: each item is the
// reply's, and where the reply breaks off no old text is left behind.
TEST(StringArray, ReadingAReplyReplacesEveryItem) {
  TStringArray sent;
  for (const char* text : {"one", "二", "three"}) sent.Add(text);
  platform::rpc::BinMessage writer;
  writer.initializeRequest("S", "O");
  writer.writeArray(&sent);
  const platform::rpc::Bytes reply = writer.requestBytes();

  struct Case {
    std::size_t cut;  // bytes taken off the reply's end
    std::vector<std::string> items;
  };
  for (const Case& c : {Case{0, {"one", "二", "three"}}, Case{3, {"one", "二", ""}}}) {
    TStringArray array;
    // Old texts longer than the new ones, so a new text must not keep an old one's tail.
    for (const char* text : {"old 0, on the heap and longer", "旧的第一项，比新的长", "old 2", "old 3", "old 4"})
      array.Add(text);
    platform::rpc::BinMessage message;
    message.loadReply(std::span(reply).first(reply.size() - c.cut));
    try {
      message.readArray(array);
      EXPECT_EQ(c.cut, 0u) << "no error";
    } catch (const platform::rpc::EROInvalidMessage&) {
      EXPECT_NE(c.cut, 0u);
    }
    ASSERT_EQ(array.Count(), 3) << c.cut;
    EXPECT_EQ(array.Capacity(), 3) << c.cut;
    for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(array.Items(i), c.items[i]) << c.cut << " item " << i;
  }
}

std::vector<std::string> itemsOf(const TStringArray& array) {
  std::vector<std::string> items;
  for (std::int32_t i = 0; i < array.Count(); ++i) items.push_back(array.Items(i));
  return items;
}

// Reading through a shared pointer, as the proxies do, refills arrays that
// earlier reads let go of: an array the caller still holds elsewhere, or one
// a broken reply would have replaced, must keep its texts all the same.
TEST(StringArray, ReadingThroughASharedPointerLeavesEveryArrayTheCallerHoldsAlone) {
  auto reply = [](std::vector<std::string> texts, bool nil = false) {
    TStringArray sent;
    for (auto& text : texts) sent.Add(std::move(text));
    platform::rpc::BinMessage writer;
    writer.initializeRequest("S", "O");
    writer.writeArray(nil ? nullptr : &sent);
    return writer.requestBytes();
  };
  const std::vector<std::string> first{"first reply's text 0, long enough for the heap", "第一"};
  const std::vector<std::string> second{"second 0", "第二个回复的文本", "second 2"};
  platform::rpc::BinMessage message;
  std::shared_ptr<TStringArray> array;
  auto read = [&](const platform::rpc::Bytes& bytes) {
    message.loadReply(bytes);
    message.readArray(array);
  };

  read(reply(first));
  ASSERT_TRUE(array);
  const std::shared_ptr<TStringArray> kept = array;  // the caller keeps the first reply
  read(reply(second));
  read(reply(second));
  read(reply(second));
  ASSERT_TRUE(array);
  EXPECT_EQ(itemsOf(*array), second);
  EXPECT_EQ(itemsOf(*kept), first);
  EXPECT_NE(array, kept);

  const TStringArray* before = array.get();
  const platform::rpc::Bytes broken = reply(first);
  EXPECT_THROW(read(std::vector(broken.begin(), broken.end() - 3)), platform::rpc::EROInvalidMessage);
  ASSERT_EQ(array.get(), before);
  EXPECT_EQ(itemsOf(*array), second);

  read(reply({}, true));
  EXPECT_FALSE(array);
  read(reply(first));
  ASSERT_TRUE(array);
  EXPECT_EQ(itemsOf(*array), first);
  EXPECT_EQ(itemsOf(*kept), first);
}

}  // namespace
}  // namespace services
