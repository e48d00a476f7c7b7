// The stand-in's login window answered as a trader would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <functional>

#include "controls/bit_btn.h"
#include "controls/html_label.h"
#include "controls/kx_edit.h"
#include "platform/gui/form.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/testing/widget_harness.h"
#include "shell/core/tests/skinned_host.h"
#include "testbed/corebay/login_dialog.h"

namespace corebay {
namespace {

class LoginDialogTest : public ::testing::Test, platform::testing::WithGuiApplication {};

TEST_F(LoginDialogTest, OkGivesTheEnteredCredentials) {
  // The runner calls this function in place of a modal loop, and the value returned here becomes
  // the form's result. It has to be in place before AskCredentials opens the form.
  platform::ScopedModalRunner runner([](platform::Form& form) {
    const auto edits = form.findChildren<TKxEdit*>();
    // The edits are told apart by their order: the user first, then the password.
    EXPECT_EQ(edits.size(), 2);
    EXPECT_EQ(edits[0]->text(), "trader1");  // the user of the command line
    EXPECT_EQ(edits[1]->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(form.findChild<TKxHTMLLabel*>()->isVisible()) << "nothing failed yet";
    edits[1]->setText("pw1");
    form.findChildren<TKxBitBtn*>().at(0)->click();
    return form.modalResult();
  });
  const auto entered = AskCredentials("交易客户端", "trader1", "", nullptr);
  ASSERT_TRUE(entered.has_value());
  EXPECT_EQ(entered->user, "trader1");
  EXPECT_EQ(entered->password, "pw1");
}

TEST_F(LoginDialogTest, EscapeGivesNothing) {
  platform::ScopedModalRunner runner([](platform::Form& form) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the modal result is already set when it is
    // read on the next line.
    QApplication::sendEvent(&form, &escape);
    return form.modalResult();
  });
  EXPECT_FALSE(AskCredentials("交易客户端", "", "", nullptr).has_value());
}

TEST_F(LoginDialogTest, AfterAFailedTryTheReasonShowsAndTheHostSkinsTheButtons) {
  // The skin gives the buttons a yellow start colour, 255,255,0, which the check below looks for.
  // The host stays alive until AskCredentials has returned, since the dialog gets a reference into
  // it.
  shell::testing::SkinnedHost skinned(R"(<skins><scheme id="default">
    <color id="common.kxbutton.start" rgb="255,255,0"/><color id="dialog.panel.msg" rgb="240,250,240"/>
  </scheme></skins>)");
  platform::ScopedModalRunner runner([](platform::Form& form) {
    const auto* reason = form.findChild<TKxHTMLLabel*>();
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->caption(), "[10001]用户名或密码错误!");
    EXPECT_EQ(form.findChildren<TKxBitBtn*>().at(0)->color(), platform::rgb(255, 255, 0));
    platform::testing::writeSnapshot(platform::testing::render(form), "corebay_login_refused");
    // No button is clicked here; returning the cancel result is enough to make AskCredentials give
    // nothing.
    return int(platform::mrCancel);
  });
  EXPECT_FALSE(AskCredentials("交易客户端", "trader1", "[10001]用户名或密码错误!", &skinned.skin()).has_value());
}

}  // namespace
}  // namespace corebay
