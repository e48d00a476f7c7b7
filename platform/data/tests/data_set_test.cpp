/*
 * Exercises a dataset through its cursor, editing, indexes, filter, packet bytes and change
 * notices. Nearly all tests start from the same three bank rows, whose keys differ in case and
 * whose last rank is null, so that sorting and filtering have something to tell apart. The tests
 * read results by walking the cursor or, for listeners, from a log of short texts that is emptied
 * after every step. Stored order, index order and visible rows are checked separately, because an
 * index or a filter changes what is seen and not what is stored.
 */
#include "platform/data/data_set.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace platform {
namespace {

// Bank rows as the dictionaries keep them.
DataSet banks() {
  DataSet ds;
  ds.addFieldDef("BankID", FieldType::String, 10);
  ds.addFieldDef("BankName", FieldType::String, 40);
  ds.addFieldDef("Rank", FieldType::Integer);
  ds.createDataSet();
  const struct {
    const char* id;
    const char* name;
    const char* rank;
  } rows[] = {{"b02", "beta", "20"}, {"B01", "alpha", "5"}, {"a03", "gamma", ""}};
  for (const auto& r : rows) {
    // Appending while the previous row is still being edited posts that row, so only the last one
    // needs the post after the loop.
    ds.append();
    // Field names are found without regard to case, hence the three spellings in this loop.
    ds.setText("bankid", r.id);
    ds.setText("BANKNAME", r.name);
    // The empty rank of "a03" is stored as a null, on which the index and filter tests rely.
    ds.setText("Rank", r.rank);
  }
  ds.post();
  return ds;
}

std::vector<std::string> column(DataSet& ds, const char* field) {
  std::vector<std::string> out;
  // Walks the rows in the current index and filter, and leaves the cursor past the last one, so a
  // caller that needs a position must set it again.
  for (ds.first(); !ds.eof(); ds.next()) out.push_back(ds.text(field));
  return out;
}

TEST(DataSet, AppendPostAndWalk) {
  DataSet ds = banks();
  EXPECT_EQ(ds.recordCount(), 3);
  EXPECT_EQ(column(ds, "BankID"), (std::vector<std::string>{"b02", "B01", "a03"}));
  ds.first();
  EXPECT_FALSE(ds.isNull("Rank"));
  ds.last();
  EXPECT_TRUE(ds.isNull("Rank"));
  EXPECT_EQ(ds.recNo(), 3);
  ds.prior();
  ds.prior();
  // From row 3 two steps reach row 1; this third one cannot move and raises bof instead.
  ds.prior();
  EXPECT_TRUE(ds.bof());
  EXPECT_EQ(ds.recNo(), 1);
}

TEST(DataSet, EditCancelAndDelete) {
  DataSet ds = banks();
  ds.setRecNo(2);
  ds.edit();
  ds.setText("BankName", "changed");
  ds.cancel();
  EXPECT_EQ(ds.text("BankName"), "alpha");
  ds.edit();
  ds.setText("BankName", "changed");
  ds.next();  // moving posts
  ds.setRecNo(2);
  EXPECT_EQ(ds.text("BankName"), "changed");
  // The cursor falls on the row that followed the deleted one, which is "a03" here.
  ds.deleteRecord();
  EXPECT_EQ(ds.recordCount(), 2);
  EXPECT_EQ(ds.text("BankID"), "a03");
}

TEST(DataSet, RefusesBadValuesInsteadOfLosingThem) {
  DataSet ds = banks();
  ds.append();
  EXPECT_THROW(ds.setText("BankID", "12345678901"), DataSetError);  // longer than size 10
  // The size of a string field counts GBK bytes: five characters of two bytes fill the 10 exactly,
  // and the sixth below would need 12. The refusal above left the new row in editing, so it can
  // still be filled.
  ds.setText("BankID", "工商银行甲");  // ten GBK bytes, fifteen in UTF-8
  EXPECT_THROW(ds.setText("BankID", "工商银行甲乙"), DataSetError);
  EXPECT_THROW(ds.setText("Rank", "12x"), DataSetError);
  EXPECT_THROW(ds.setText("NoSuchField", "1"), DataSetError);
  // Cancelling an appended row drops it altogether, so the count is back at three.
  ds.cancel();
  EXPECT_EQ(ds.recordCount(), 3);
}

// Without caseInsensitive the texts compare by character code, where capitals come before small
// letters: "B01" precedes "a03".
TEST(DataSet, IndexesOrderTheRows) {
  const struct {
    const char* fields;
    IndexOptions options;
    std::vector<std::string> ids;
  } cases[] = {
      {"BankID", {}, {"B01", "a03", "b02"}},
      {"BankID", {.caseInsensitive = true}, {"a03", "B01", "b02"}},
      {"BankID", {.caseInsensitive = true, .descending = true}, {"b02", "B01", "a03"}},
      {"Rank", {}, {"a03", "B01", "b02"}},  // null first, then by value not by text
      {"Rank;BankID", {.descending = true}, {"b02", "B01", "a03"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    DataSet ds = banks();
    ds.addIndex("ix", c.fields, c.options);
    ds.setIndexName("ix");
    EXPECT_EQ(column(ds, "BankID"), c.ids);
    // Index names ignore case too. Deleting the index in use switches back to the stored order,
    // which sorting never touched.
    ds.deleteIndex("IX");
    EXPECT_EQ(ds.indexName(), "");
    EXPECT_EQ(column(ds, "BankID"), (std::vector<std::string>{"b02", "B01", "a03"}));
  }
  DataSet ds = banks();
  EXPECT_THROW(ds.addIndex("bad", "BankID;Nope"), DataSetError);
  EXPECT_THROW(ds.setIndexName("missing"), DataSetError);
}

TEST(DataSet, AppendedRowsTakeTheirPlaceInTheIndexAndFilter) {
  // Compares two ways to the same order: rows placed one at a time as they are posted, and an
  // index built over all of them at once.
  DataSet ds = banks();
  ds.addIndex("ix", "Rank;BankID", {.caseInsensitive = true});
  ds.setIndexName("ix");
  // A null rank passes this filter, so "a03" and "c4" stay visible, while "c3" with rank 7 is
  // hidden.
  ds.setFilter("Rank <> 7");
  ds.setFiltered(true);
  const struct {
    const char* id;
    const char* rank;
  } rows[] = {{"c1", "20"}, {"c2", "1"}, {"c3", "7"}, {"a0", "20"}, {"c4", ""}, {"C1", "20"}};
  for (const auto& r : rows) {
    ds.append();
    ds.setText("BankID", r.id);
    ds.setText("Rank", r.rank);
    ds.post();
    // The hidden row is left out of this check, since the cursor cannot stand on it.
    if (std::string(r.rank) != "7") EXPECT_EQ(ds.text("BankID"), r.id) << "the cursor stays on the new row";
  }
  const std::vector<std::string> placed = column(ds, "BankID");
  ds.setIndexName("");
  ds.setIndexName("ix");  // rebuilt from scratch
  EXPECT_EQ(placed, column(ds, "BankID"));
  // Nulls come first, then ranks 1, 5 and 20. Within rank 20 "c1" and "C1" are equal when case is
  // ignored, so they keep the order in which they were appended.
  EXPECT_EQ(placed, (std::vector<std::string>{"a03", "c4", "c2", "B01", "a0", "b02", "c1", "C1"}));
}

TEST(DataSet, FilterLimitsTheVisibleRows) {
  DataSet ds = banks();
  ds.setFilter("Rank >= 5 and BankName <> 'beta'");
  EXPECT_EQ(ds.recordCount(), 3);  // not filtering yet
  ds.setFiltered(true);
  EXPECT_EQ(column(ds, "BankID"), (std::vector<std::string>{"B01"}));
  // A filter that does not parse is refused before it replaces the old one, so the earlier text is
  // still in force.
  EXPECT_THROW(ds.setFilter("Rank >="), DataSetError);
  EXPECT_EQ(ds.filter(), "Rank >= 5 and BankName <> 'beta'");
  ds.append();  // a new row that misses the filter stays stored but hidden
  ds.setText("BankID", "z");
  ds.setText("Rank", "1");
  ds.post();
  EXPECT_EQ(ds.recordCount(), 1);
  ds.setFiltered(false);
  EXPECT_EQ(ds.recordCount(), 4);
}

TEST(DataSet, DataPacketRoundTripKeepsEveryRowAndType) {
  DataSet ds = banks();
  // The filter hides two of the three rows, yet the packet carries them all: the bytes come from
  // the stored rows.
  ds.setFilter("BankID='B01'");
  ds.setFiltered(true);
  DataSet copy;
  copy.setDataPacketBytes(ds.dataPacketBytes());
  EXPECT_EQ(copy.fieldDefs(), ds.fieldDefs());
  EXPECT_EQ(column(copy, "BankID"), (std::vector<std::string>{"b02", "B01", "a03"}));
  copy.last();
  EXPECT_TRUE(copy.isNull("Rank"));

  DataSet cleared;
  // The copy must own its rows and fields: closing and clearing it leaves the source with its
  // three records.
  cleared.copyFrom(copy);
  cleared.close();
  cleared.clearFieldDefs();
  EXPECT_TRUE(cleared.fieldDefs().empty());
  EXPECT_EQ(copy.recordCount(), 3);
}

TEST(DataSet, ClosedDatasetRefusesCursorWork) {
  DataSet ds;
  EXPECT_THROW(ds.createDataSet(), DataSetError);  // no fields
  ds.addFieldDef("A", FieldType::String);
  EXPECT_THROW(ds.addFieldDef("a", FieldType::Integer), DataSetError);
  EXPECT_THROW(ds.append(), DataSetError);
  ds.createDataSet();
  EXPECT_TRUE(ds.eof());
  EXPECT_THROW(ds.text("A"), DataSetError);
  // Fields can be defined only while the dataset is closed; createDataSet has opened it.
  EXPECT_THROW(ds.addFieldDef("B", FieldType::String), DataSetError);
}


// What a grid over the dataset hears, as short texts ("moved 1", "changed 0").
struct ChangeLog {
  explicit ChangeLog(DataSet& ds) : ds(ds) {
    // The callback holds this object's address, so a log must not be copied or moved while
    // subscribed. Nothing unsubscribes it on destruction: a test has to unsubscribe or destroy the
    // dataset while the log is still alive.
    id = ds.subscribe([this](const DataSetChange& c) {
      // Indexed by the value of Kind, so the order of these words must follow the order of the
      // enumerators.
      static const char* names[] = {"reset", "changed", "inserted", "removed", "moved", "destroyed"};
      seen.push_back(std::string(names[static_cast<int>(c.kind)]) +
                     (c.kind == DataSetChange::Kind::Reset ? "" : " " + std::to_string(c.position)));
    });
  }
  // Hands over the texts and empties the log, so each check sees only what happened since the one
  // before.
  std::vector<std::string> take() { return std::exchange(seen, {}); }
  DataSet& ds;
  int id;
  std::vector<std::string> seen;
};

TEST(DataSet, ListenersHearEachChangeWithItsRowPosition) {
  DataSet ds = banks();
  ds.addIndex("byId", "BankID", {.caseInsensitive = true});
  ChangeLog log(ds);
  using V = std::vector<std::string>;

  // banks() leaves the cursor on its last row, so the first call does move. Positions count from
  // 0, unlike recNo, which counts from 1.
  ds.first();
  ds.first();  // no move, nothing heard
  ds.next();
  EXPECT_EQ(log.take(), (V{"moved 0", "moved 1"}));

  ds.edit();
  ds.setText("BankName", "renamed");
  EXPECT_TRUE(log.take().empty());  // shown only once posted
  EXPECT_EQ(cellText(ds.cellAt(1, 1), FieldType::String), "alpha");
  ds.post();
  EXPECT_EQ(log.take(), (V{"changed 1"}));
  EXPECT_EQ(cellText(ds.cellAt(1, 1), FieldType::String), "renamed");

  ds.append();
  ds.setText("BankID", "c04");
  ds.post();
  EXPECT_EQ(log.take(), (V{"inserted 3", "moved 3"}));

  ds.setIndexName("byId");  // a03, B01, b02, c04
  EXPECT_EQ(log.take(), (V{"reset"}));
  ds.setRecNo(3);
  ds.edit();
  ds.setText("BankID", "a00");  // moves to the top of the index
  // The edited row changes its place in the index, so listeners get a reset instead of "changed"
  // with a position that no longer fits.
  ds.post();
  EXPECT_EQ(log.take(), (V{"moved 2", "reset"}));

  ds.setRecNo(2);
  // The order is now a00, a03, B01, c04. Removing "a03" at position 1 brings "B01" there, and the
  // second "moved 1" tells of the new row under the cursor.
  ds.deleteRecord();
  EXPECT_EQ(log.take(), (V{"moved 1", "removed 1", "moved 1"}));

  ds.disableControls();
  ds.first();
  ds.setFilter("BankID='c04'");
  ds.setFiltered(true);
  ds.enableControls();
  EXPECT_EQ(log.take(), (V{"reset"}));  // one reset for all that went unheard
  ds.disableControls();
  // Nothing changed between the two calls, so no reset is owed.
  ds.enableControls();
  EXPECT_TRUE(log.take().empty());

  // Only "c04" passes the filter, so position 0 is the last one.
  EXPECT_THROW(ds.cellAt(1, 0), DataSetError);
  ds.unsubscribe(log.id);
  ds.close();
  EXPECT_TRUE(log.take().empty());
}

TEST(DataSet, ListenersHearWhenTheDatasetGoes) {
  std::optional<DataSet> ds(banks());
  ChangeLog log(*ds);
  ds->disableControls();  // a going dataset is heard even then
  ds.reset();
  EXPECT_EQ(log.take(), (std::vector<std::string>{"destroyed -1"}));
}

}  // namespace
}  // namespace platform
