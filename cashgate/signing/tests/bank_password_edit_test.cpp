// The bank password edit driven by keys: the digits kept always match the
// stars shown.
#include "cashgate/signing/bank_password_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

class BankPasswordEditTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  BankPasswordEditTest() {
    edit.resize(120, 24);
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
  }
  // Digits and letters are typed; B is Backspace, D Delete, A selects all,
  // S selects the third and fourth stars, V is Ctrl+V.
  void play(const std::string& keys) {
    for (char key : keys) {
      switch (key) {
        case 'B': QTest::keyClick(&edit, Qt::Key_Backspace); break;
        case 'D': QTest::keyClick(&edit, Qt::Key_Delete); break;
        case 'A': QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier); break;
        case 'S': edit.setSelection(2, 2); break;
        case 'V': QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier); break;
        default: QTest::keyClicks(&edit, QString(QChar(key)));
      }
    }
  }

  TBankPasswordEdit edit;
};

TEST_F(BankPasswordEditTest, TheDigitsKeptAreTheStarsShown) {
  QApplication::clipboard()->setText("999");
  const struct {
    const char* keys;
    const char* password;
  } cases[] = {
      {"1234567", "123456"},  // six stars take six digits
      {"1234567B8", "123458"},
      {"123A5", "5"},  // a selection goes before the digit
      {"123AB", ""},
      {"123456SD", "1256"},
      {"1234S9", "9"},
      {"1234SB", ""},
      {"12aV-3", "123"},  // letters and pasting are dropped
  };
  for (const auto& c : cases) {
    edit.ClearPassword();
    play(c.keys);
    EXPECT_EQ(edit.Password(), c.password) << c.keys;
    EXPECT_EQ(edit.text().toStdString(), std::string(std::strlen(c.password), '*')) << c.keys;
    EXPECT_EQ(edit.cursorPosition(), edit.text().size()) << c.keys;
  }
}

}  // namespace
}  // namespace cashgate
