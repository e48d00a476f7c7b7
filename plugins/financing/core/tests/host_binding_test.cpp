/*
 * Follows the plug-in's binding to its host, from the small parts up to BindHost itself. First
 * come the parts that feed it: reading the fixed login record, choosing the middleware address and
 * the module's message window. Then BindHost is run against a prepared host: it loads the
 * dictionary, registers the module and its windows, and afterwards reacts to notices. The login
 * notice fills the shared user data and the middleware address, and a second one leaves them
 * alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/window/window_handle.h"
#include "plugins/financing/core/financing_frames.h"
#include "plugins/financing/core/login_record.h"
#include "plugins/financing/core/middleware_address.h"
#include "plugins/financing/core/module_object_base.h"
#include "plugins/financing/core/plugin_binding.h"
#include "plugins/financing/core/tests/plugin_host.h"
#include "runtime/contract/message_service.h"

namespace loanwell {
namespace {

TEST(LoginRecord, TrimsBlanksAndNulsAndReadsGbk) {
  // Strings with NULs are given their length, since a literal alone would end at the first one:
  // two blanks, F002 and three NULs make 9. \"\\x01\" stands apart from \"F 3\" because the F
  // would otherwise be read as part of the hex escape.
  const struct {
    std::string firm, text1, text2;
    const char* firmId;
    const char* first;
    const char* second;
  } cases[] = {
      {"F001            ", "", "", "F001", "", ""},
      {std::string("  F002\0\0\0", 9), std::string("\0 ", 2), "x", "F002", "", "x"},
      {std::string("\x01" "F 3\t", 5), platform::toGbk(" 示范会员 "), platform::toGbk("张三"), "F 3", "示范会员", "张三"},
      {std::string(16, '\0'), std::string(30, ' '), std::string(30, 'A'), "", "", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
  };
  for (const auto& c : cases) {
    std::vector<char> record(kLoginRecordSize, '\0');
    // The three texts lie at bytes 48, 114 and 233 of the record; the rest stays zero.
    std::memcpy(record.data() + 48, c.firm.data(), c.firm.size());
    std::memcpy(record.data() + 114, c.text1.data(), c.text1.size());
    std::memcpy(record.data() + 233, c.text2.data(), c.text2.size());
    const TLoginRecordTexts texts = ReadLoginRecord(record.data());
    EXPECT_EQ(texts.FirmID, c.firmId);
    EXPECT_EQ(texts.Text1, c.first);
    EXPECT_EQ(texts.Text2, c.second);
  }
}

TEST(MiddlewareAddress, TakesTheUrlThenTheParamsThenAFullAddressOfIpAndPort) {
  const struct {
    const char* url;
    const char* params;
    const char* address;
  } cases[] = {
      {"http://mw:9000/BIN", "ignored", "http://mw:9000/BIN"},
      {"  ", "https://10.0.0.9/BIN", "https://10.0.0.9/BIN"},
      {"", " ", "http://192.168.1.5:8095/BIN"},
  };
  for (const auto& c : cases) {
    rt::THostItem item;
    item.URL = c.url;
    item.Params = c.params;
    item.IP = "192.168.1.5";
    item.Port = 8095;
    EXPECT_EQ(MiddlewareAddress(item), c.address);
  }
}

class RecordingModule : public TInterfaceModule {
 public:
  void HandleMessage(rt::TMessage& message) override { got.push_back(message.Msg); }
  std::vector<uint32_t> got;
};

TEST(ModuleObjectBase, HandsOnlyTheModulesRangeOnAndMakesItsWindowWhenAsked) {
  testing::PluginHost host;  // a main loop for the window
  RecordingModule module;
  // Asking with Handle creates nothing; GetHandle makes the window at its first call and returns
  // the same one after that.
  EXPECT_EQ(module.Handle(), 0u);
  const rt::WindowHandle window = module.GetHandle();
  ASSERT_NE(window, 0u);
  EXPECT_EQ(module.GetHandle(), window);
  // The range runs from 0xE001 to 0xEFFF: both ends arrive, while their neighbours 0xE000 and
  // 0xF000 and the low 0x10 do not.
  for (uint32_t msg : {0xE000u, 0xE001u, 0xEFFFu, 0xF000u, 0x10u}) platform::sendMessage(window, msg, 0, 0);
  EXPECT_EQ(module.got, (std::vector<uint32_t>{0xE001, 0xEFFF}));
}

// Prepares the dictionary, the login and the middleware host but does not bind, so a test can
// still change them before it calls BindHost.
class HostBinding : public ::testing::Test {
 protected:
  HostBinding() {
    host_.installDictionary();
    host_.login("trader1", "pw1", "F001", platform::toGbk("示范会员"), platform::toGbk("示范交易员"));
    rt::THostItem operation;
    operation.IP = "127.0.0.1";
    operation.Port = 18095;
    host_.setOperationHost(operation);
  }
  // Goes straight to the plug-in's own window and past the host's message service; the tests use
  // it after BindHost.
  void sendToPlugin(uint32_t msg, rt::WParam wParam = 0, rt::LParam lParam = 0) {
    platform::sendMessage(SharedHost().MessageWindow, msg, static_cast<platform::WParam>(wParam), lParam);
  }
  testing::PluginHost host_;
};

TEST_F(HostBinding, RegistersTheModuleAndTheSevenWindowsByName) {
  BindHost(&host_.host());
  EXPECT_NE(host_.host().FindModule("plugin.rz"), nullptr);
  for (const TFinancingFrame& frame : kFinancingFrames) {
    const rt::TFormClass formClass = host_.host().FindFrame(frame.FrameName);
    ASSERT_NE(formClass, nullptr) << frame.FrameName;
    EXPECT_STREQ(formClass->ClassName(), frame.ClassName);
  }
  EXPECT_TRUE(host_.dialogs.requests().empty());
}

TEST_F(HostBinding, TheLoginNoticeLoadsTheLoginDataAndTheMiddlewareAddressOnce) {
  BindHost(&host_.host());
  host_.messages().Send(rt::MSG_LOGIN_DONE, 0, 0);
  // A reference to the shared object, kept across the second notice below, so a reload in place
  // would show in it.
  const TUserClass& user = *GetParams().User;
  EXPECT_EQ(user.TraderID, "trader1");
  EXPECT_EQ(user.FirmID, "F001");
  EXPECT_EQ(user.LoginText1, "示范会员");
  EXPECT_EQ(user.LoginText2, "示范交易员");
  EXPECT_EQ(GetPBDM()->Channel().targetUrl(), "http://127.0.0.1:18095/BIN");
  EXPECT_EQ(GetSelfParams().User.get(), &user);
  EXPECT_TRUE(std::filesystem::is_directory(host_.path("Users/trader1/Loanwell/Data")));

  // Every source is changed before the notice is repeated, so values that stay the same prove that
  // nothing was read again.
  host_.login("trader2", "pw2", "F999");
  rt::THostItem other;
  other.URL = "http://elsewhere/BIN";
  host_.setOperationHost(other);
  host_.messages().Send(rt::MSG_LOGIN_DONE, 0, 0);
  EXPECT_EQ(user.TraderID, "trader1");
  EXPECT_EQ(user.FirmID, "F001");
  EXPECT_EQ(GetPBDM()->Channel().targetUrl(), "http://127.0.0.1:18095/BIN");
  EXPECT_EQ(user.GetPassword(), "pw2") << "the password is asked of the host each time";
}

class NoticeRecorder : public platform::MessageReceiver {
 public:
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override {
    got.push_back({msg, wParam, lParam});
    return 0;
  }
  struct Notice {
    uint32_t msg;
    platform::WParam wParam;
    platform::LParam lParam;
    // Lets whole vectors of notices be compared, order and parameters included.
    bool operator==(const Notice&) const = default;
  };
  std::vector<Notice> got;
};

TEST_F(HostBinding, PassesE50AAndE50BOnUnchangedAndIgnoresTheOthers) {
  BindHost(&host_.host());
  NoticeRecorder recorder;
  // 0xE50C is registered too, so that if the plug-in passed it on the recorder would see it.
  for (uint32_t msg : {0xE50Au, 0xE50Bu, 0xE50Cu}) host_.messages().RegisterMessage(recorder.handle(), msg);
  // The negative value shows that lParam keeps its sign on the way through.
  sendToPlugin(0xE50A, 5, -7);
  sendToPlugin(0xE50B, 0, 1);
  sendToPlugin(0xE50C, 2, 2);
  sendToPlugin(0xE50D, 3, 3);
  host_.messages().Send(0xE50E, 4, 4);
  using Notice = NoticeRecorder::Notice;
  EXPECT_EQ(recorder.got, (std::vector<Notice>{{0xE50A, 5, -7}, {0xE50B, 0, 1}}));
  EXPECT_TRUE(GetParams().User->TraderID.empty()) << "no login notice came";
}

TEST_F(HostBinding, ADamagedDictionaryStopsTheBindingBeforeAnythingIsRegistered) {
  // Overwrites the good dictionary installed by the fixture.
  host_.installDictionary("<Loanwell><Dict>");
  EXPECT_THROW(BindHost(&host_.host()), EDictionaryError);
  // Neither module nor window is known to the host, so the dictionary is loaded ahead of both
  // registrations and a failure leaves nothing to undo there.
  EXPECT_EQ(host_.host().FindModule("Plugin.RZ"), nullptr);
  EXPECT_EQ(host_.host().FindFrame("DARevaz.RZBill"), nullptr);
}

}  // namespace
}  // namespace loanwell
