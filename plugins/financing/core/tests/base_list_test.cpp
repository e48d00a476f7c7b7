/*
 * Checks the pointer lists of base_list.h: how their capacity grows, which indexes and capacities
 * they refuse and with what text, and who deletes the items. The lists keep the pointers they are
 * given, so one address may stand in a list many times.
 */
#include "plugins/financing/core/base_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace loanwell {
namespace {

TEST(BaseList, GrowsByFourThenDoubles) {
  TFastList<int> list;
  int item = 0;
  std::vector<int> capacities;
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(list.Add(&item), i);
    capacities.push_back(list.Capacity());
  }
  // Capacity is read after each Add, so entry i is the capacity with i + 1 items: the fifth item
  // finds 4 full and gets 8, the seventeenth finds 16 full and gets 32.
  EXPECT_EQ(capacities[0], 4);
  EXPECT_EQ(capacities[4], 8);
  EXPECT_EQ(capacities[8], 16);
  EXPECT_EQ(capacities[16], 32);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

TEST(BaseList, RefusesIndexesAndCapacitiesOutOfBoundsWithTheirNumbers) {
  TFastList<int> list;
  int item = 0;
  list.Add(&item);
  list.Add(&item);
  const auto message = [](auto action) {
    try {
      action();
    } catch (const EListError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { list.Get(-1); }), "List index out of bounds (-1)");
  EXPECT_EQ(message([&] { list.Get(2); }), "List index out of bounds (2)");
  // Two items are held, so a capacity of 1 would cut one off.
  EXPECT_EQ(message([&] { list.SetCapacity(1); }), "List capacity out of bounds (1)");
  EXPECT_EQ(message([&] { list.SetCapacity(kMaxListSize + 1); }), "List capacity out of bounds (134217728)");
  EXPECT_EQ(list.Get(1), &item);
}

struct Counted {
  explicit Counted(int& freed) : freed_(freed) {}
  ~Counted() { ++freed_; }
  int& freed_;
};

TEST(BaseList, AnOwningListFreesEachItemOnceAndAFastListNone) {
  int freed = 0;
  Counted kept(freed);
  {
    TBaseList<Counted> owning(true);
    owning.Add(new Counted(freed));
    owning.Add(new Counted(freed));
    owning.Clear();
    EXPECT_EQ(freed, 2);
    owning.Add(new Counted(freed));
  }
  // Clear freed two; the third went with the list's destructor.
  EXPECT_EQ(freed, 3);
  {
    TFastList<Counted> fast;
    fast.Add(&kept);
  }
  EXPECT_EQ(freed, 3);
}

}  // namespace
}  // namespace loanwell
