// The proxy settings window: what it shows of Bank.ini [SocksParam], how its
// controls enable each other, the password's keys, and what Apply writes.
#include "cashgate/settings/proxy_set.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "cashgate/controls/ip_edit.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/login/tests/login_test_support.h"
#include "cashgate/settings/password_keys.h"
#include "controls/custom_button.h"
#include "controls/kx_edit.h"
#include "platform/core/ini_file.h"
#include "platform/window/recording_dialog_seam.h"

namespace cashgate {
namespace {

// Gives each test its own Bank.ini and records message boxes instead of showing them. useDialogs
// refers to dialogs, so it must stay declared after it: it is then built later and destroyed
// first.
class ProxyWindow : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // Applying changes the shared record in bankUnit(); the reset keeps one test's proxy from
  // reaching the next.
  ~ProxyWindow() override { bankUnit().SocksParam = {}; }
  // The section has to be in place before the window is constructed, since tests read the controls
  // straight afterwards, some without showing it.
  std::unique_ptr<TfrmProxySet> open(const std::string& section) {
    library.writeIni("[system]\r\nHost=h\r\n[SocksParam]\r\n" + section);
    return std::make_unique<TfrmProxySet>();
  }
  template <class T>
  static T& find(QWidget& window, const char* name) {
    // The name must belong to an existing child of type T, as the pointer is dereferenced without
    // a check.
    return *window.findChild<T*>(name);
  }
  // Reads the file anew at each call, so it gives what was written and not what the window or the
  // record holds.
  std::vector<std::string> section() const {
    return platform::IniFile(library.folder / "Bank.ini").readSectionLines("SocksParam").lines();
  }
  testing::LibraryFolder library;
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam useDialogs{dialogs};
};

// Radio button n stands for SocksType n - 1: type 0 checks RadSock1 and type 3 checks RadSock4.
// Type 7 and a missing type both end at RadSock3, which is type 2.
TEST_F(ProxyWindow, ShowsTheSettingsWithTheirEnabling) {
  const struct {
    const char* what;
    std::string section;
    int radio;  // 1-based
    std::string address;
    bool group, login;
  } cases[] = {
      {"off", "UseSocks=0\r\nSocksType=0\r\nSocksHost=10.1.2.3\r\nSocksPort=1081\r\n", 1, "10.1.2.3", false, false},
      {"on with a login", "UseSocks=1\r\nSocksType=3\r\nSocksHost=10.1.2.3\r\nSocksPort=1081\r\nSocksAuth=1\r\n"
       "SocksUsername=u\r\nSocksPassword=p\r\n", 4, "10.1.2.3", true, true},
      {"a type past HTTP reads as SOCKS 5", "UseSocks=1\r\nSocksType=7\r\nSocksHost=10.1.2.3\r\n", 3, "10.1.2.3", true,
       false},
      {"an empty host reads as 127.0.0.1", "UseSocks=1\r\nSocksHost=\r\n", 3, "127.0.0.1", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto window = open(c.section);
    // Looks at all four buttons, so a second checked one would fail too.
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(find<QRadioButton>(*window, ("RadSock" + std::to_string(i)).c_str()).isChecked(), i == c.radio) << i;
    }
    EXPECT_EQ(find<TIPEdit>(*window, "txtServerIP").GetIPText(), c.address);
    EXPECT_EQ(find<QGroupBox>(*window, "GroupBox").isEnabled(), c.group);
    // The password field depends on both switches, the proxy's through its group and the login's.
    EXPECT_EQ(find<TKxEdit>(*window, "txtPass").isEnabled(), c.group && c.login);
  }
  // Starts with both switches off and turns them on one by one: the proxy alone enables the group
  // but not the name field, which waits for ChkID.
  auto window = open("UseSocks=0\r\n");
  find<QCheckBox>(*window, "ChkProxy").click();
  EXPECT_TRUE(find<QGroupBox>(*window, "GroupBox").isEnabled());
  EXPECT_FALSE(find<TKxEdit>(*window, "txtUser").isEnabled());
  find<QCheckBox>(*window, "ChkID").click();
  EXPECT_TRUE(find<TKxEdit>(*window, "txtUser").isEnabled());
  EXPECT_TRUE(find<TKxEdit>(*window, "txtPass").isEnabled());
}

// Every setting except UseSocks is moved away from its stored value, so the expected lines can
// come only from the controls. RadSock2 gives SocksType=1.
TEST_F(ProxyWindow, ApplyUpdatesTheLibraryAndWritesTheSection) {
  auto window = open("UseSocks=1\r\nSocksType=2\r\nSocksHost=10.1.2.3\r\nSocksPort=1080\r\n");
  find<QRadioButton>(*window, "RadSock2").setChecked(true);
  find<TIPEdit>(*window, "txtServerIP").SetIPText("192.168.0.77");
  find<QSpinBox>(*window, "txtServerPort").setValue(1090);
  find<QCheckBox>(*window, "ChkID").setChecked(true);
  find<TKxEdit>(*window, "txtUser").setText("trader");
  find<TKxEdit>(*window, "txtPass").setText("Pw9");
  find<TKxButton>(*window, "btnOk").click();
  EXPECT_EQ(window->result(), platform::mrOk);
  EXPECT_EQ(section(), (std::vector<std::string>{"UseSocks=1", "SocksType=1", "SocksHost=192.168.0.77", "SocksPort=1090",
                                                 "SocksAuth=1", "SocksUsername=trader", "SocksPassword=Pw9"}));
  // Refers to the live record, so these checks must come before the next Apply changes it.
  const rt::TSocksParam& record = bankUnit().SocksParam;
  EXPECT_EQ(record.SocksType, rt::TSocksParam::Socks4A);
  EXPECT_EQ(record.SocksHost, "192.168.0.77");
  EXPECT_EQ(record.SocksPassword, "Pw9");

  // The proxy off: the login stays in the library, not in the file.
  window = open("UseSocks=1\r\nSocksAuth=1\r\nSocksUsername=trader\r\nSocksPassword=Pw9\r\n");
  find<QCheckBox>(*window, "ChkProxy").setChecked(false);
  find<TKxButton>(*window, "btnOk").click();
  EXPECT_EQ(section(), (std::vector<std::string>{"UseSocks=0", "SocksType=2", "SocksHost=127.0.0.1", "SocksPort=1080",
                                                 "SocksAuth=1"}));
  EXPECT_EQ(bankUnit().SocksParam.SocksUsername, "trader");
}

// Apply writes what the window shows, or refuses with a text and writes
// nothing: a port no connection could use, a name or password that Bank.ini
// (GBK) cannot hold. What is not used (the proxy off) or not written (the
// login off) is not checked, and a stored port shows as it is.
TEST_F(ProxyWindow, ApplyWritesWhatItShowsOrRefusesAndWritesNothing) {
  const std::string login = "SocksAuth=1\r\nSocksUsername=trader\r\nSocksPassword=Pw9\r\n";
  // Without a change function the stored settings are applied untouched. The box text is compared
  // only where a refusal is expected.
  const struct {
    const char* what;
    std::string section;
    std::function<void(TfrmProxySet&)> change;
    std::vector<std::string> written;  // none: refused
    std::string box;
  } cases[] = {
      {"stored port 65536", "UseSocks=1\r\nSocksPort=65536\r\n", {}, {}, "代理服务器端口必须在1到65535之间!"},
      {"stored port 70000", "UseSocks=1\r\nSocksPort=70000\r\n", {}, {}, "代理服务器端口必须在1到65535之间!"},
      {"stored port -1", "UseSocks=1\r\nSocksPort=-1\r\n", {}, {}, "代理服务器端口必须在1到65535之间!"},
      {"port 0 typed", "UseSocks=1\r\nSocksPort=1080\r\n",
       [](TfrmProxySet& w) { find<QSpinBox>(w, "txtServerPort").setValue(0); }, {}, "代理服务器端口必须在1到65535之间!"},
      {"port 65535", "UseSocks=1\r\nSocksPort=65535\r\n", {},
       {"UseSocks=1", "SocksType=2", "SocksHost=10.1.2.3", "SocksPort=65535", "SocksAuth=0"}, ""},
      {"port 1", "UseSocks=1\r\nSocksPort=1\r\n", {},
       {"UseSocks=1", "SocksType=2", "SocksHost=10.1.2.3", "SocksPort=1", "SocksAuth=0"}, ""},
      {"a bad port with the proxy off is kept", "UseSocks=0\r\nSocksPort=70000\r\n", {},
       {"UseSocks=0", "SocksType=2", "SocksHost=10.1.2.3", "SocksPort=70000", "SocksAuth=0"}, ""},
      {"a name GBK cannot hold", "UseSocks=1\r\n" + login,
       [](TfrmProxySet& w) { find<TKxEdit>(w, "txtUser").setText("bob😀"); }, {}, "用户名含有无法保存的字符!"},
      {"a password GBK cannot hold", "UseSocks=1\r\n" + login,
       [](TfrmProxySet& w) { find<TKxEdit>(w, "txtPass").setText("Pw🔑"); }, {}, "密码含有无法保存的字符!"},
      {"a Chinese name", "UseSocks=1\r\n" + login, [](TfrmProxySet& w) { find<TKxEdit>(w, "txtUser").setText("张三"); },
       {"UseSocks=1", "SocksType=2", "SocksHost=10.1.2.3", "SocksPort=1080", "SocksAuth=1", "SocksUsername=张三",
        "SocksPassword=Pw9"},
       ""},
      {"a name that is not written", "UseSocks=0\r\n" + login,
       [](TfrmProxySet& w) { find<TKxEdit>(w, "txtUser").setText("bob😀"); },
       {"UseSocks=0", "SocksType=2", "SocksHost=10.1.2.3", "SocksPort=1080", "SocksAuth=1"}, ""},
      {"300 pasted into the address is refused", "UseSocks=1\r\n",
       [](TfrmProxySet& w) {
         // The fourth edit holds the last part of the address, 3. It is selected, so a paste that
         // was taken would replace it; 300 is past 255, and the expected host still ends in 3.
         auto* last = find<TIPEdit>(w, "txtServerIP").findChildren<QLineEdit*>().at(3);
         last->setFocus();
         last->selectAll();
         QApplication::clipboard()->setText("300");
         // Pastes by the key, so the text takes the way a user's paste takes through the edit.
         QTest::keyClick(last, Qt::Key_V, Qt::ControlModifier);
       },
       {"UseSocks=1", "SocksType=2", "SocksHost=10.1.2.3", "SocksPort=1080", "SocksAuth=0"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder lasts for the whole test, so boxes of the case before have to go.
    dialogs.clear();
    // The host stands in front of every case's own lines, which is why each written section
    // expects 10.1.2.3.
    auto window = open("SocksHost=10.1.2.3\r\n" + c.section);
    // The window must be visible for a refusal to show that it stays open.
    window->show();
    // Record and file are captured after opening and before the change, so a difference can come
    // only from the change or from Apply.
    const rt::TSocksParam before = bankUnit().SocksParam;
    const std::string file = platform::testing::readBytes(library.folder / "Bank.ini");
    if (c.change) c.change(*window);
    find<TKxButton>(*window, "btnOk").click();
    if (c.written.empty()) {
      // Each box is given as its title, a colon and its text. Comparing the whole list also rules
      // out a second box.
      EXPECT_EQ(testing::boxes(dialogs), std::vector<std::string>{"系统提示: " + c.box});
      EXPECT_EQ(platform::testing::readBytes(library.folder / "Bank.ini"), file) << "nothing written";
      EXPECT_EQ(bankUnit().SocksParam, before) << "the library keeps its settings";
      EXPECT_TRUE(window->isVisible()) << "the window stays for a correction";
    } else {
      // An accepted case must pass without any message.
      EXPECT_TRUE(dialogs.requests().empty());
      EXPECT_EQ(section(), c.written);
      EXPECT_EQ(window->result(), platform::mrOk);
    }
    window->hide();
  }
}

// The address control has no place for a host name, so it stays blank and shows the name as its
// tooltip. Applying a blank address keeps the stored name; a typed address replaces it.
TEST_F(ProxyWindow, AHostNameOpensTheWindowAndStaysUnlessAnAddressIsTyped) {
  auto window = open("UseSocks=1\r\nSocksHost=proxy.example.com\r\nSocksPort=3128\r\n");
  // Belongs to the first window and must not be used once the next open has replaced that window.
  TIPEdit& address = find<TIPEdit>(*window, "txtServerIP");
  EXPECT_TRUE(address.Blank());
  EXPECT_EQ(address.toolTip(), "proxy.example.com");
  find<TKxButton>(*window, "btnOk").click();
  EXPECT_EQ(bankUnit().SocksParam.SocksHost, "proxy.example.com");
  EXPECT_EQ(platform::IniFile(library.folder / "Bank.ini").readString("SocksParam", "SocksHost"), "proxy.example.com");

  window = open("UseSocks=1\r\nSocksHost=proxy.example.com\r\n");
  find<TIPEdit>(*window, "txtServerIP").SetIPText("10.9.8.7");
  find<TKxButton>(*window, "btnOk").click();
  EXPECT_EQ(bankUnit().SocksParam.SocksHost, "10.9.8.7");
}

TEST_F(ProxyWindow, BackChangesNothing) {
  auto window = open("UseSocks=1\r\nSocksPort=1080\r\n");
  // Compares the bytes of the whole file, so a rewrite with equal values but another layout would
  // be noticed as well.
  const std::string before = platform::testing::readBytes(library.folder / "Bank.ini");
  // Makes an edit that Back has to drop: the record must still hold 1080 afterwards, not 9999.
  find<QSpinBox>(*window, "txtServerPort").setValue(9999);
  find<TKxButton>(*window, "btnExit").click();
  EXPECT_EQ(window->result(), platform::mrCancel);
  EXPECT_EQ(bankUnit().SocksParam.SocksPort, 1080);
  EXPECT_EQ(platform::testing::readBytes(library.folder / "Bank.ini"), before);
}

TEST_F(ProxyWindow, PasswordTakesLettersDigitsAndItsControlKeysOnly) {
  // Tries the key filter by itself before the edit. Letters means ASCII letters, so é and 中 are
  // refused. Backspace, Enter and Esc (0x1B) pass, while 0x16, the character Ctrl+V produces, does
  // not.
  const struct {
    char16_t key;
    bool taken;
  } keys[] = {{u'a', true}, {u'Z', true}, {u'0', true}, {u'9', true}, {u'\b', true}, {u'\r', true}, {0x1B, true},
              {u'-', false}, {u'#', false}, {u' ', false}, {u'_', false}, {u'中', false}, {u'é', false}, {0x16, false}};
  // Prints the character's code on failure, since a control character would not be readable.
  for (const auto& k : keys) EXPECT_EQ(ProxyPasswordKey(QChar(k.key)), k.taken) << static_cast<int>(k.key);

  auto window = open("UseSocks=1\r\nSocksAuth=1\r\n");
  window->show();
  TKxEdit& password = find<TKxEdit>(*window, "txtPass");
  // The dash, the hash sign and the space are dropped from the typed text, which leaves ab1c.
  QTest::keyClicks(&password, "a-b#1 c");
  EXPECT_EQ(password.text(), "ab1c");
  // Backspace takes the c and leaves ab1; Left moves the cursor before the 1, and Delete removes
  // it, leaving ab.
  QTest::keyClick(&password, Qt::Key_Backspace);
  QTest::keyClick(&password, Qt::Key_Left);
  QTest::keyClick(&password, Qt::Key_Delete);
  EXPECT_EQ(password.text(), "ab") << "editing keys work as ever";
  window->hide();
}

}  // namespace
}  // namespace cashgate
