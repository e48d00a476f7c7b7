// The embedding program's copy-data commands: what the modules get as ware
// commands, the replies to the embedding parent byte for byte, data that is
// not the protocol's, a parent that never answers; and the font text the
// single-quote title is configured with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>

#include <QWindow>

#include "platform/window/copy_data.h"
#include "platform/window/tests/socket_folders.h"
#include "runtime/contract/message_service.h"
#include "shell/core/screen_lock_state.h"
#include "shell/lock/hidden_windows.h"
#include "shell/main_window/embedding_protocol.h"
#include "shell/main_window/font_text.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace shell::testing {
namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;

// Plays the embedding program towards a real main window. wares_ stands in for a module and
// records the ware commands that the window passes on, so a test can send one copy-data and
// compare the texts that come out.
class EmbeddingTest : public MainWindowTest {
 protected:
  // The ware commands the modules got for one copy-data.
  std::vector<std::string> wareCommands(const std::string& text, uint64_t dwData = COPYDATA_EMBED) {
    // Drops what earlier commands left, so the result belongs to this one alone.
    wares_.got.clear();
    // The text goes out as GBK with a terminating zero that is part of the count. The sender
    // handle is 0, so no embedding parent is named.
    platform::sendCopyData(window_->handle(), 0, dwData, platform::toGbk(text) + '\0', 1s);
    std::vector<std::string> texts;
    for (const auto& got : wares_.got) texts.push_back(got.text);
    return texts;
  }
  // Call this before wareCommands: wares_ hears ware commands only through this registration.
  void registerWareReceiver() { messages_.RegisterMessage(wares_.handle(), rt::MSG_WARE_COMMAND); }

  TRecordingWindow wares_;
};

TEST_F(EmbeddingTest, WareCommandsReachTheModulesWithTheMarketLettersCut) {
  make();
  registerWareReceiver();
  struct Case {
    const char* command;
    std::vector<std::string> ware;
  };
  // By default two characters are cut, so SHCU2606 gives CU2606, and SH gives an empty WareID that
  // is still sent. The Chinese label loses two characters, not two bytes, though each takes two
  // bytes in GBK. A last Order without an action sends nothing, even after a valid one. Price
  // fields are joined by the byte 1 and keep their leading space. The expected string is split
  // after \x01 because a hex escape runs on through hex digits and would take in the B of
  // BuyPrice.
  const Case cases[] = {
      {R"(<Trader><Order action="SetCurrentSecurity" stkLabel="SHCU2606"/></Trader>)", {"WareID=CU2606"}},
      {R"(<Trader><Order action="SendPrice" stkLabel="SHCU2606" bid="78100.5" ask=" 78150"/></Trader>)",
       {"WareID=CU2606\x01" "BuyPrice=78100.5\x01" "SalePrice= 78150"}},
      {R"(<Trader><Order action="setcurrentsecurity" stkLabel="SHAG2606"/></Trader>)", {"WareID=AG2606"}},
      // The last Order decides, whatever the case of its name.
      {R"(<Trader><Order action="SpiritShow" stkLabel="SHAU2606"/><order action="SetCurrentSecurity" stkLabel="DLM2609"/></Trader>)",
       {"WareID=M2609"}},
      {R"(<Trader><Order action="SetCurrentSecurity" stkLabel="SHAU2606"/><Order stkLabel="DLM2609"/></Trader>)", {}},
      {R"(<Trader><Order action="SetCurrentSecurity" stkLabel="沪铜2606"/></Trader>)", {"WareID=2606"}},
      {R"(<Trader><Order action="SetCurrentSecurity" stkLabel="SH"/></Trader>)", {"WareID="}},
      {R"(<Trader><Order action="Unknown"/></Trader>)", {}},
      {R"(<Trader><Order stkLabel="SHCU2606"/></Trader>)", {}},
      {"WareID=CU2606", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(wareCommands(c.command), c.ware) << c.command;
}

TEST_F(EmbeddingTest, OnlyTheProtocolsNumberCountsAndNoByteIsReadPastTheCount) {
  make();
  registerWareReceiver();
  // The same command text is accepted with the protocol's number in the test above, so only the
  // different number can be what stops it.
  EXPECT_THAT(wareCommands(R"(<Trader><Order action="SetCurrentSecurity" stkLabel="SHCU2606"/></Trader>)", 1911),
              ElementsAre());
  // Without a terminating zero, with more bytes after the count in memory.
  const std::string command = R"(<Trader><Order action="SetCurrentSecurity" stkLabel="SHZN2606"/></Trader>)";
  // The count covers command alone, while readable bytes follow it directly. A reader that looked
  // for a terminating zero would take in the extra element too.
  const std::string memory = command + "<more/>";
  platform::CopyDataStruct data{COPYDATA_EMBED, static_cast<uint32_t>(command.size()), memory.data()};
  // Sent as a raw message so that the test itself sets the pointer and the count, with no
  // terminating zero added on the way.
  platform::sendMessage(window_->handle(), platform::WM_COPYDATA, 0, reinterpret_cast<platform::LParam>(&data));
  // Must be an ASSERT: with an empty list the next line would read an element that isn't there.
  ASSERT_EQ(wares_.got.size(), 1u);
  EXPECT_EQ(wares_.got[0].text, "WareID=ZN2606");
}

TEST_F(EmbeddingTest, TheMarketLettersCutAreConfigured) {
  // With 0 letters to cut the label passes whole. The setting is written before the window is
  // made, so that the window finds it.
  writeConfig("[System]\r\nAnalyseMarketPos=0\r\n");
  make();
  registerWareReceiver();
  EXPECT_THAT(wareCommands(R"(<Trader><Order action="SetCurrentSecurity" stkLabel="SHCU2606"/></Trader>)"),
              ElementsAre("WareID=SHCU2606"));
}

TEST_F(EmbeddingTest, TheParentGetsItsRepliesExactlyAsItReadsThem) {
  TRecordingWindow parent;
  // Has to be set before make(), because the window reports its handle to the parent as soon as it
  // is created.
  host_->SetParam("ParentHandle", std::to_string(parent.handle()));
  Tfrm_Main& window = make();
  const std::string handle = std::to_string(window.handle());
  auto send = [&](const std::string& attributes) {
    // The zero is added as a one-character string, since appending the literal "\0" would add
    // nothing: a C string ends at its first zero.
    platform::sendCopyData(window.handle(), parent.handle(), COPYDATA_EMBED,
                           "<Trader><Order " + attributes + "/></Trader>" + std::string(1, '\0'), 1s);
  };
  // One of the two SendMsgHandle replies expected below comes from the creation of the window, so
  // these three commands together bring only one more.
  send(R"(action="MainWndHandle" mainHandle="0")");
  send(R"(action="MainWndHandle" mainHandle="abc")");
  send(R"(action="MainWndHandle" mainHandle="123456")");
  send(R"(action="SpiritHide")");
  EXPECT_FALSE(window.isVisible());
  // Written in capitals to show that the action's name is matched whatever its case.
  send(R"(action="SPIRITSHOW")");
  EXPECT_TRUE(window.isVisible());
  // Release asks the same question as closing the window. Declined, it leaves the window up and
  // sends the parent nothing.
  dialogs_.answer({2});
  send(R"(action="Release")");
  EXPECT_TRUE(window.isVisible()) << "the close was not confirmed";
  EXPECT_THAT(dialogs_.messages(platform::DialogKind::Question), ElementsAre("确认<RED>退出系统</C>吗?"));

  std::vector<std::string> replies;
  for (const auto& got : parent.got) {
    EXPECT_EQ(got.wParam, window.handle()) << "sent from the main window";
    replies.push_back(got.text);
  }
  // Each reply carries its terminating zero inside the count, so the comparison has to include it.
  // The odd spacing in the replies is part of the expected bytes as well.
  const std::string zero(1, '\0');
  EXPECT_THAT(replies,
              ElementsAre("<Trader><Order action = \"SendMsgHandle\"  handle= \"" + handle + "\" /></Trader>" + zero,
                          "<Trader><Order action = \"SendMsgHandle\"  handle= \"" + handle + "\" /></Trader>" + zero,
                          "<Trader><Order action = \"SpiritStation\" value = \"0\"/></Trader>" + zero,
                          "<Trader><Order action = \"SpiritStation\" value = \"1\"/></Trader>" + zero));
}

TEST_F(EmbeddingTest, AParentThatNeverAnswersDoesNotHangTheWindow) {
  // A socket that takes the connection and never reads or answers, under a
  // process number no real process has and no other test program uses.
  const platform::WindowHandle silent = (platform::WindowHandle{0x400000u | static_cast<uint32_t>(::getpid())} << 32) + 3;
  // Must exist before the socket's path is built, and before the window looks for the parent's
  // socket.
  platform::testing::TestRuntimeFolder runtime;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Zero-initialised, so the path copied in below is followed by a terminating zero.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = (runtime.path() / platform::copyDataSocketName(silent)).string();
  std::memcpy(address.sun_path, path.data(), path.size());
  // The length is the offset of sun_path plus the path and its zero. With an offset of 2, a path
  // of 40 characters gives 43.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address),
                   static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size())),
            0);
  // Nothing ever calls accept. The system still completes a connection to a listening socket, so
  // the sender gets through and then waits for an answer in vain.
  ASSERT_EQ(::listen(fd, 4), 0);
  host_->SetParam("ParentHandle", std::to_string(silent));
  const auto start = std::chrono::steady_clock::now();
  Tfrm_Main& window = make();  // tells the parent its handle at once
  platform::sendCopyData(window.handle(), 0, COPYDATA_EMBED, std::string(R"(<T><Order action="SpiritShow"/></T>)") + '\0', 1s);
  // The window has two things to tell the parent, its handle and the SpiritStation reply, so the
  // waits for both must fit in this limit together.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
  EXPECT_TRUE(window.isVisible());
  ::close(fd);
}

// Asks the native window instead of the widget's own flag, as the two can differ. windowHandle()
// is null until a native window exists, which counts as not on screen.
bool onScreen(const QWidget& window) { return window.windowHandle() && window.windowHandle()->isVisible(); }

// While the lock screen is open no command brings the window up: SpiritShow and
// SpiritHide only say how it comes back after the unlock, Release asks nothing.
TEST_F(EmbeddingTest, WhileLockedNoCommandShowsTheWindow) {
  TRecordingWindow parent;
  host_->SetParam("ParentHandle", std::to_string(parent.handle()));
  Tfrm_Main& window = make();
  // Every command carries both a mainHandle and a stkLabel, so one form serves all the actions;
  // each takes the attributes it needs.
  auto send = [&](const std::string& action) {
    platform::sendCopyData(window.handle(), parent.handle(), COPYDATA_EMBED,
                           R"(<Trader><Order action=")" + action + R"(" mainHandle="7" stkLabel="SHAU2606"/></Trader>)" +
                               std::string(1, '\0'),
                           1s);
  };
  // In the third case the window is first hidden and then shown while locked: both replies go out,
  // 0 and then 1, and the last command decides how the window comes back. The fourth case holds
  // commands that must leave the window's state alone and bring no SpiritStation reply.
  const struct {
    bool shownBefore;
    std::vector<std::string> whileLocked;
    bool shownAfter;
    std::vector<std::string> replies;  // the SpiritStation values
  } cases[] = {
      {false, {"SpiritShow"}, true, {"1"}},
      {true, {"SpiritHide"}, false, {"0"}},
      {true, {"SpiritHide", "SpiritShow"}, true, {"0", "1"}},
      {true, {"Release", "MainWndHandle", "SetCurrentSecurity"}, true, {}},
  };
  for (const auto& c : cases) {
    send(c.shownBefore ? "SpiritShow" : "SpiritHide");
    // The command that set the starting state was answered with a SpiritStation of its own, which
    // must not count among the replies of the locked phase.
    parent.got.clear();
    {
      // The inner block ends the lock before the final check. Locals are destroyed in reverse
      // order, so hidden goes first and the locked state ends after it.
      const TScreenLockedScope locked;
      THiddenWindows hidden;
      for (const std::string& action : c.whileLocked) {
        send(action);
        EXPECT_FALSE(onScreen(window)) << action << " while locked";
      }
    }
    EXPECT_EQ(onScreen(window), c.shownAfter) << c.whileLocked.back();
    std::vector<std::string> replies;
    // Only SpiritStation replies count; the handle reply to MainWndHandle is passed over. The
    // searched text is 9 characters long, so adding 9 lands on the digit after the quote.
    for (const auto& got : parent.got)
      if (got.text.find("SpiritStation") != std::string::npos) replies.push_back(got.text.substr(got.text.find("value = \"") + 9, 1));
    EXPECT_EQ(replies, c.replies) << c.whileLocked.back();
  }
  EXPECT_TRUE(dialogs_.messages(platform::DialogKind::Question).empty()) << "Release asked nothing while locked";
}

// Another process reaches the main window by the socket named for its handle, embedded or not.
TEST_F(EmbeddingTest, TheEmbeddedWindowListensForOtherProcesses) {
  // Created before the window, so that the window's socket is made in this test's own folder.
  platform::testing::TestRuntimeFolder runtime;
  TRecordingWindow parent;
  host_->SetParam("ParentHandle", std::to_string(parent.handle()));
  Tfrm_Main& window = make();
  // Checks for membership only, because other windows, such as the recording one, may be listed
  // too.
  EXPECT_THAT(platform::copyDataWindows(), ::testing::Contains(window.handle()));
}

TEST(FontText, FieldsApplyInOrderAndWhatCannotBeReadIsLeft) {
  // Differs from plain text in its italic style, so a case can show whether the style was kept or
  // cleared.
  const platform::CanvasFont base{"宋体", 9, platform::clBlack, platform::fsItalic};
  struct Case {
    const char* text;
    platform::CanvasFont font;
  };
  // An empty name or size keeps the base's value, but an empty style field clears the style. In
  // the third case abc is not a number, so 9 stays, and as no style field follows, italic stays
  // too. Unknown colours leave the base's, fields past the sixth are ignored, and $00FF0000 is
  // blue because blue is the highest of the three colour bytes.
  const Case cases[] = {
      {"隶书,22,B,0,clYellow,GB2312_CHARSET", {"隶书", 22, platform::clYellow, platform::fsBold}},
      {",,,,clRed", {"宋体", 9, platform::clRed, 0}},  // an empty style clears it
      {"宋体,abc", {"宋体", 9, platform::clBlack, platform::fsItalic}},
      {" Arial , 10 , bi ", {"Arial", 10, platform::clBlack, platform::fsBold | platform::fsItalic}},
      {"Arial,10,su,0,notacolour,0", {"Arial", 10, platform::clBlack, platform::fsStrikeOut | platform::fsUnderline}},
      {"Tahoma,8,,,$00FF0000,GB2312_CHARSET,extra", {"Tahoma", 8, platform::clBlue, 0}},
  };
  for (const Case& c : cases) {
    // Differs from the base in name, size, colour and style, so any field not taken from the base
    // or the text would show up.
    platform::CanvasFont font{"ignored", 1, platform::clWhite, 0};
    ApplyFontText(c.text, font, &base);
    EXPECT_EQ(font, c.font) << c.text;
  }
}

TEST(FontText, NextTokenMovesPastEachDelimiter) {
  const std::string text = "a,,bc";
  // The position runs 0, 2, 3, 5: each call steps over the comma it stopped at. The last token has
  // no comma after it, so the position stops at the text's size, and a further call returns an
  // empty token.
  std::size_t pos = 0;
  EXPECT_EQ(NextToken(text, pos, ','), "a");
  EXPECT_EQ(NextToken(text, pos, ','), "");
  EXPECT_EQ(NextToken(text, pos, ','), "bc");
  EXPECT_EQ(pos, text.size());
  EXPECT_EQ(NextToken(text, pos, ','), "");
}

}  // namespace
}  // namespace shell::testing
