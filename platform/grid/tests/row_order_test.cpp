#include "platform/grid/row_order.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

DataSet traders() {
  DataSet ds;
  ds.addFieldDef("Name", FieldType::String);
  ds.addFieldDef("Rank", FieldType::Integer);
  ds.createDataSet();
  const std::pair<const char*, const char*> rows[] = {
      {"张三", "2"}, {"bob", "1"}, {"阿里", "2"}, {"", "3"}, {"Alice", "1"}, {"李四", ""},
  };
  for (const auto& [name, rank] : rows) {
    ds.append();
    ds.setText("Name", name);
    ds.setText("Rank", rank);
    ds.post();
  }
  return ds;
}

TEST(RowOrder, TextsInGbkOrderNullsFirstAndStableTies) {
  const DataSet ds = traders();
  struct Case {
    std::vector<SortLevel> levels;
    std::vector<int> order;
  } cases[] = {
      // GBK puts 阿 (a), 李 (l), 张 (z) in pinyin order; ASCII case is ignored.
      {{{0, false}}, {3, 4, 1, 2, 5, 0}},
      {{{0, true}}, {0, 5, 2, 1, 4, 3}},
      // Equal ranks keep the dataset's order; the null rank comes first.
      {{{1, false}}, {5, 1, 4, 0, 2, 3}},
      {{{1, true}, {0, false}}, {3, 2, 0, 4, 1, 5}},
      {{}, {0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(sortedPositions(ds, c.levels), c.order);
}

}  // namespace
}  // namespace platform
