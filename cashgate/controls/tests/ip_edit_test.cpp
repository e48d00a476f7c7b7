#include "cashgate/controls/ip_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "platform/core/text_to_number.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

using Fields = std::array<int, 4>;

Fields fieldsOf(const TIPEdit& edit) { return {edit.Field0(), edit.Field1(), edit.Field2(), edit.Field3()}; }

class IpEditTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  IpEditTest() {
    host.resize(300, 120);
    before = new QLineEdit(&host);
    before->setGeometry(10, 10, 100, 22);
    edit = new TIPEdit(&host);
    edit->move(10, 40);
    after = new QLineEdit(&host);
    after->setGeometry(10, 80, 100, 22);
    edit->OnChange = [this] { ++changes; };
  }
  void showAndFocus() {
    host.show();
    QApplication::setActiveWindow(&host);
    edit->setFocus();
  }
  // Keys go where the focus is, as the user's would.
  void type(const char* keys) {
    for (const char* k = keys; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
  }
  void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
  QString shown() const {
    QStringList parts;
    for (QLineEdit* field : edit->findChildren<QLineEdit*>()) parts << field->text();
    return parts.join('.');
  }

  platform::CustomPanel host;
  QLineEdit* before;
  TIPEdit* edit;
  QLineEdit* after;
  int changes = 0;
};

TEST_F(IpEditTest, StartsAtZeroInItsSize) {
  EXPECT_EQ(edit->size(), QSize(152, 25));
  EXPECT_EQ(edit->GetIPText(), "0.0.0.0");
  EXPECT_EQ(shown(), "0.0.0.0");
  EXPECT_FALSE(edit->Blank());
  EXPECT_EQ(changes, 0);
}

TEST_F(IpEditTest, TextSetsTheFieldsOrStopsAtTheFirstBadPart) {
  const struct {
    const char* text;
    Fields fields;  // after the call, from 1.1.1.1
    bool raises;
  } cases[] = {
      {"192.168.1.10", {192, 168, 1, 10}, false},
      {"0.0.0.0", {0, 0, 0, 0}, false},
      {"255.255.255.255", {255, 255, 255, 255}, false},
      {" 10.0.0.7", {10, 0, 0, 7}, false},  // the integer conversion allows leading blanks
      {"10.abc.3.4", {10, 1, 1, 1}, true},
      {"10.20.30", {10, 20, 30, 1}, true},  // no third dot: the last part is empty
      {"10.20.30.40.50", {10, 20, 30, 1}, true},
      {"proxy.example.com", {1, 1, 1, 1}, true},
      {"", {1, 1, 1, 1}, true},
      {"10.300.3.4", {10, 1, 1, 1}, true},  // refused, never 44
      {"10.20.-1.4", {10, 20, 1, 1}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    edit->SetIPText("1.1.1.1");
    if (c.raises) {
      EXPECT_THROW(edit->SetIPText(c.text), platform::ConvertError);
    } else {
      edit->SetIPText(c.text);
    }
    EXPECT_EQ(fieldsOf(*edit), c.fields);
    EXPECT_EQ(shown().toStdString(), edit->GetIPText());
  }
  edit->SetIPText("192.168.1.10");
  EXPECT_EQ(edit->GetIPText(), "192.168.1.10");
}

TEST_F(IpEditTest, PackedAddressHasFieldZeroInTheHighByte) {
  edit->SetIP(0xC0A8010Au);
  EXPECT_EQ(fieldsOf(*edit), (Fields{192, 168, 1, 10}));
  EXPECT_EQ(edit->IP(), 0xC0A8010Au);
  const int afterSet = changes;
  EXPECT_GT(afterSet, 0);
  edit->SetIP(0xC0A8010Au);
  edit->SetField2(1);
  EXPECT_EQ(changes, afterSet) << "an unchanged value raises nothing";
  edit->SetField3(11);
  EXPECT_EQ(edit->IP(), 0xC0A8010Bu);
  EXPECT_EQ(edit->Field(4), 0);
  edit->SetField(-1, 9);
  EXPECT_EQ(edit->GetIPText(), "192.168.1.11");
}

TEST_F(IpEditTest, TypingFillsFieldsAndRefusesPartsAbove255) {
  platform::testing::BeepCounter beeps;
  edit->Clear();
  EXPECT_TRUE(edit->Blank());
  showAndFocus();
  std::vector<std::pair<int, int>> reported;
  edit->OnFieldChange = [&](uint8_t field, uint8_t value) { reported.emplace_back(field, value); };
  type("192");  // three digits move on by themselves
  type("16");
  type("8");
  type("1.");
  type("30");
  type("0");  // 300 is no byte
  EXPECT_EQ(beeps.count(), 1);
  type("x");
  EXPECT_EQ(shown(), "192.168.1.30");
  EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{0, 192}, {1, 168}, {2, 1}}));
  EXPECT_EQ(edit->GetIPText(), "192.168.1.0") << "the last field is stored when it is left";
  EXPECT_EQ(edit->IP(), 0xC0A8011Eu) << "the address asks the fields";
  key(Qt::Key_Backspace);
  key(Qt::Key_Backspace);
  key(Qt::Key_Backspace);  // at the start: into the field before, deleting its last digit
  EXPECT_EQ(shown(), "192.168..");
  key(Qt::Key_Left);
  type("7");
  EXPECT_EQ(shown(), "192.168..") << "refused: 1687 is four digits";
  EXPECT_EQ(beeps.count(), 2);
  host.hide();
}

// Text that enters a field by the clipboard, the middle button or a drop
// meets the same check as typed digits: the field then holds a number of 0 to
// 255, and stores what it shows, or the text is refused with a beep and the
// field stays as it was. Each case starts from 10.1.2.3 with the last field
// entered and its "3" selected.
TEST_F(IpEditTest, TextEnteringAnyWayIsCheckedAsTypingIsAndStoredAsShown) {
  enum Way { Typed, Clipboard, MiddleButton, Dropped };
  const struct {
    Way way;
    const char* text;
    const char* shown;  // the last field afterwards
    int beeps;
  } cases[] = {
      {Typed, "300", "30", 1},  {Typed, "-5", "5", 0},  {Typed, "1a", "1", 0},
      {Typed, "  ", "3", 0},    {Typed, "25", "25", 0},  {Typed, "007", "7", 0},
      // The clipboard replaces the selection.
      {Clipboard, "300", "3", 1}, {Clipboard, "-5", "3", 1}, {Clipboard, "1a", "3", 1},
      {Clipboard, "  ", "3", 1},  {Clipboard, " 25", "3", 1}, {Clipboard, "25", "25", 0},
      // The middle button and a drop insert at the caret, after the "3".
      {MiddleButton, "300", "3", 1}, {MiddleButton, "-5", "3", 1}, {MiddleButton, "1a", "3", 1},
      {MiddleButton, " ", "3", 1},   {MiddleButton, "5", "35", 0},
      {Dropped, "300", "3", 1}, {Dropped, "-5", "3", 1}, {Dropped, "1a", "3", 1},
      {Dropped, " ", "3", 1},   {Dropped, "5", "35", 0},
  };
  host.show();
  QApplication::setActiveWindow(&host);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.way) + " \"" + c.text + "\"");
    edit->SetIPText("10.1.2.3");
    auto* field = edit->findChildren<QLineEdit*>().at(3);
    field->setFocus();
    field->selectAll();
    platform::testing::BeepCounter beeps;
    switch (c.way) {
      case Typed: type(c.text); break;
      case Clipboard:
        QApplication::clipboard()->setText(c.text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
      case MiddleButton:
        // What the middle button does where the system keeps a selection (X11):
        // the line edit inserts the selected text at the caret.
        field->deselect();
        field->insert(c.text);
        break;
      case Dropped: {
        QMimeData mime;
        mime.setText(c.text);
        const QPoint end(field->width() - 1, field->height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        break;
      }
    }
    after->setFocus();
    EXPECT_EQ(shown().toStdString(), std::string("10.1.2.") + c.shown);
    EXPECT_EQ(edit->GetIPText(), std::string("10.1.2.") + c.shown) << "stored as shown";
    EXPECT_EQ(beeps.count(), c.beeps);
  }
  host.hide();
}

TEST_F(IpEditTest, EnterMovesOnAsTabDoesWithEnterAndExitAroundTheWholeControl) {
  int enters = 0, exits = 0;
  edit->OnEnter = [&] { ++enters; };
  edit->OnExit = [&] { ++exits; };
  host.show();
  QApplication::setActiveWindow(&host);
  before->setFocus();
  key(Qt::Key_Tab);
  EXPECT_EQ(enters, 1);
  type("10.");
  type("1");
  key(Qt::Key_Right);  // at the end of a field: on to the next
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 0);
  key(Qt::Key_Return);
  EXPECT_TRUE(after->hasFocus()) << "Enter skips the remaining fields like Tab";
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(edit->GetIPText(), "10.1.0.0");
  key(Qt::Key_Backtab);
  EXPECT_EQ(enters, 2);
  host.hide();
}

}  // namespace
}  // namespace cashgate
