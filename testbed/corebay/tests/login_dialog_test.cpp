// The stand-in's login window answered as a trader would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "platform/gui/testing/widget_harness.h"
#include "testbed/corebay/login_dialog.h"

namespace corebay {
namespace {

// Acts on the login window once it is up.
void whenShown(std::function<void(QDialog&)> act) {
  QTimer::singleShot(0, [act] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) return act(*dialog);
    ADD_FAILURE() << "no login window";
  });
}

class LoginDialogTest : public ::testing::Test, platform::testing::WithGuiApplication {};

TEST_F(LoginDialogTest, OkGivesTheEnteredCredentials) {
  whenShown([](QDialog& dialog) {
    const auto edits = dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 2);
    EXPECT_EQ(edits[0]->text(), "trader1");  // the user of the command line
    EXPECT_EQ(edits[1]->echoMode(), QLineEdit::Password);
    edits[1]->setText("pw1");
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  const auto entered = AskCredentials("交易客户端", "trader1");
  ASSERT_TRUE(entered.has_value());
  EXPECT_EQ(entered->user, "trader1");
  EXPECT_EQ(entered->password, "pw1");
}

TEST_F(LoginDialogTest, CancelGivesNothing) {
  whenShown([](QDialog& dialog) { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); });
  EXPECT_FALSE(AskCredentials("交易客户端", "").has_value());
}

}  // namespace
}  // namespace corebay

// Fontconfig keeps its font list until the process ends, which the leak
// checker of the sanitizer build counts as a leak; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
