/*
 * Drives a lookup combo through its public calls, key presses and focus events, and checks its
 * text, value, change count and drop-down. The fixture joins a three-row dataset, one settings
 * object and a combo on a shown panel, and the tests alter the settings or the data before acting.
 * Keys meant for the open list are sent to the grid's view, where the popup's event filter
 * listens. The image test brings its own dataset and settings and checks drawn pixels instead.
 */
#include "controls/lookup_combo/lookup_combo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFocusEvent>
#include <QTableView>
#include <QTest>

#include "controls/lookup_combo/lookup_popup.h"
#include "platform/grid/data_grid.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/testing/widget_harness.h"

namespace {

using platform::FieldType;
using platform::FieldValue;

// A list of bank branches; the first column is the key.
platform::DataSet branches() {
  // The first two rows share bank "001" and the third has "002", which lets a filter on bankid
  // leave out one row.
  platform::DataSet list;
  platform::DataPacket packet;
  packet.fields = {{"relbankid", FieldType::String}, {"relbankname", FieldType::String}, {"bankid", FieldType::String}};
  for (const auto& [id, name, bank] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"102100000017", "工商银行北京分行", "001"},
           {"102290000011", "工商银行上海分行", "001"},
           {"105100000025", "建设银行北京分行", "002"}}) {
    packet.rows.push_back({FieldValue(std::string(id)), FieldValue(std::string(name)), FieldValue(std::string(bank))});
  }
  list.setDataPacket(packet);
  return list;
}

// The list and settings are declared before the host, so they are destroyed after it and after the
// combo it owns as its parent.
class LookupComboTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  LookupComboTest() {
    settings.ListSource = &list;
    settings.KeyFieldNames = "relbankid";
    settings.SetListFieldNames("relbankid;relbankname");
    settings.ShowHeader = true;
    host.resize(400, 300);
    combo = new TKxLookupComboBox(&host);
    combo->setGeometry(20, 20, 160, 21);
    combo->SetProperties(&settings);
    combo->OnChange = [this] { ++changes; };
    host.show();
  }
  // Sends the focus loss straight to the combo, so the test doesn't depend on the window system
  // moving the focus.
  void leave() {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &out);
  }

  platform::DataSet list = branches();
  TLookupComboProperties settings;
  platform::CustomPanel host;
  TKxLookupComboBox* combo;
  int changes = 0;
};

TEST_F(LookupComboTest, ShowsTheDisplayFieldOfTheKeysRow) {
  settings.DisplayFieldIndex = 1;
  combo->SetEditValue("102290000011");
  EXPECT_EQ(combo->text().toStdString(), "工商银行上海分行");
  EXPECT_EQ(combo->EditValue(), "102290000011");
  // No row has the key "999", so the value is dropped along with the text.
  combo->SetEditValue("999");
  EXPECT_EQ(combo->text().toStdString(), "");
  EXPECT_EQ(combo->EditValue(), "");
  EXPECT_EQ(changes, 0) << "values set by code tell no one";
}

TEST_F(LookupComboTest, AnEmptyValueShowsTheListsNoneRowOnlyWithNullViewListValue) {
  platform::DataPacket packet = list.dataPacket();
  // The key is null, not an empty string, and is still expected to match the empty value. The row
  // is appended fourth, hence position 3 below.
  packet.rows.push_back({std::nullopt, FieldValue(std::string("不指定行号")), FieldValue(std::string("001"))});
  list.setDataPacket(packet);
  settings.DisplayFieldIndex = 1;
  for (const bool nullView : {false, true}) {
    SCOPED_TRACE(nullView);
    settings.NullViewListValue = nullView;
    // A real value goes in first, so that the empty one has a shown text to replace in both
    // passes.
    combo->SetEditValue("102290000011");
    combo->SetEditValue("");
    EXPECT_EQ(combo->text().toStdString(), nullView ? "不指定行号" : "");
    EXPECT_EQ(combo->EditValue(), "");
    QTest::keyClick(combo, Qt::Key_F4);
    ASSERT_TRUE(combo->DroppedDown());
    if (nullView) EXPECT_EQ(combo->popup()->grid()->currentRow(), 3) << "opens on the none row";
    // Closed here so that the next pass opens the list afresh under the other setting.
    combo->CloseUp();
  }
}

TEST_F(LookupComboTest, DropDownListsTheFilteredRowsAndEnterTakesOne) {
  list.setFilter(" bankid='001'");
  list.setFiltered(true);
  QTest::keyClick(combo, Qt::Key_F4);
  ASSERT_TRUE(combo->DroppedDown());
  platform::DataGrid* grid = combo->popup()->grid();
  EXPECT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->cellText(1, 1), "工商银行上海分行");
  // Row numbers count the filtered rows: the two with bankid "001" are 0 and 1.
  grid->setCurrentRow(1);
  QTest::keyClick(grid->view(), Qt::Key_Return);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->EditValue(), "102290000011");
  EXPECT_EQ(changes, 1);
}

TEST_F(LookupComboTest, TabTakesTheRowOnlyWhenTheSettingsSaySo) {
  for (bool post : {false, true}) {
    // Clears what the pass before may have left, so a Tab that takes nothing must leave the value
    // empty.
    combo->SetEditValue("");
    settings.PostPopupValueOnTab = post;
    combo->SetProperties(nullptr);
    combo->SetProperties(&settings);
    combo->DropDown();
    // Row 2 holds the key "105100000025". Both passes make it current, so only the setting can
    // account for a different value.
    combo->popup()->grid()->setCurrentRow(2);
    QTest::keyClick(combo->popup()->grid()->view(), Qt::Key_Tab);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->EditValue(), post ? "105100000025" : "") << post;
  }
}

TEST_F(LookupComboTest, TypedTextInAnEditListFindsItsRowOrClears) {
  settings.DropDownListStyle = TLookupListStyle::lsEditList;
  combo->SetProperties(nullptr);
  combo->SetProperties(&settings);
  const struct {
    const char* typed;
    const char* value;
  } cases[] = {{"105100000025", "105100000025"}, {"10510", ""}, {"102100000017", "102100000017"}};
  for (const auto& c : cases) {
    combo->setFocus();
    // Selecting the old text makes the typed keys replace it instead of adding to it.
    combo->selectAll();
    QTest::keyClicks(combo, c.typed);
    leave();
    EXPECT_EQ(combo->EditValue(), c.value) << c.typed;
  }
  // The value goes from empty to a key, back to empty and to another key, which makes three
  // reports.
  EXPECT_EQ(changes, 3);
}

TEST_F(LookupComboTest, FixedListRefusesTyping) {
  // The fixture leaves DropDownListStyle at its default, lsFixedList.
  combo->setFocus();
  QTest::keyClicks(combo, "1021");
  EXPECT_EQ(combo->text().toStdString(), "");
}

TEST_F(LookupComboTest, ImageColumnDrawsItsJpegStretched) {
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  // QImage::save needs a device open for writing; the encoded bytes end up in jpeg.
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(red.save(&buffer, "JPEG"));
  platform::DataPacket packet;
  packet.fields = {{"id", FieldType::String}, {"logo", FieldType::Blob}};
  packet.rows.push_back({FieldValue(std::string("001")), FieldValue(jpeg.toStdString())});
  platform::DataSet logos;
  logos.setDataPacket(packet);
  TLookupComboProperties pictures;
  pictures.ListSource = &logos;
  pictures.KeyFieldNames = "id";
  pictures.SetListFieldNames("id;logo");
  pictures.ListColumns[1].image = true;
  pictures.ListColumns[1].width = 60;
  combo->SetProperties(&pictures);
  combo->DropDown();
  platform::DataGrid* grid = combo->popup()->grid();
  const QRect cell = grid->cellRect(0, 1);
  const QImage shot = grid->grab().toImage();
  // The centre pixel lies well inside the picture, away from the one-pixel margin the popup leaves
  // round it.
  const QColor middle = shot.pixelColor(cell.center());
  // JPEG is lossy, so the colour is checked against limits instead of for pure red.
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.green(), 60);
  platform::testing::writeSnapshot(combo->popup()->grab().toImage(), "lookup_combo_image_column");
}

}  // namespace
