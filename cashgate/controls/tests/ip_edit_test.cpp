#include "cashgate/controls/ip_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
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
