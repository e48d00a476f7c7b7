#pragma once
// A real host for the plug-in: the shell's module and message services over a
// program folder of the test's own, the system module's login data, the
// "Operation" host item, a recording dialog seam and a test main loop. The
// plug-in's process-wide objects are let go at the end, so each case binds anew.
#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/loop/test_main_loop.h"
#include "platform/window/recording_dialog_seam.h"
#include "plugins/financing/core/data_module.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/plugin_binding.h"
#include "plugins/financing/core/shared_host.h"
#include "plugins/financing/core/word_data.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/records.h"
#include "shell/core/message_service.h"
#include "shell/core/module_service.h"

namespace loanwell::testing {

class PluginHost {
 public:
  PluginHost() : host_(shell::THostStart{folder_.path().string() + "/", {}, 0, nullptr}), seam_(dialogs) {
    host_.SetServices(nullptr, &messages_, nullptr);
    host_.SetNetwork({nullptr, [this](const std::string& group, bool) -> rt::THostItem* {
                        return group == "Operation" && operation_ ? &*operation_ : nullptr;
                      }});
  }
  ~PluginHost() {
    SetPBDM(nullptr);
    ReleaseParams();
    SetWordData(nullptr);
    SharedHost() = {};
  }

  rt::IModuleService& host() { return host_; }
  shell::TModuleService& service() { return host_; }
  shell::TMessageService& messages() { return messages_; }
  std::string appPath() const { return folder_.path().string() + "/"; }
  std::filesystem::path path(const std::string& relative) const { return folder_.path() / relative; }

  // What the system module leaves after a login. GBK texts go into the record as its fields hold them.
  void login(const std::string& trader, const std::string& password, const std::string& firmBytes,
             const std::string& text1Bytes = {}, const std::string& text2Bytes = {}) {
    record_.fill(0);
    std::memcpy(record_.data() + 48, firmBytes.data(), std::min<std::size_t>(firmBytes.size(), 16));
    std::memcpy(record_.data() + 114, text1Bytes.data(), std::min<std::size_t>(text1Bytes.size(), 30));
    std::memcpy(record_.data() + 233, text2Bytes.data(), std::min<std::size_t>(text2Bytes.size(), 30));
    host_.SetParam("Trade.TraderID", trader);
    host_.SetParam("Trade.Password", password);
    rt::TDataInfo info;
    info.Flags = rt::kDataPointer;
    info.PtrValue = record_.data();
    host_.SetData("Trade.LoginRet", info);
  }
  void setOperationHost(rt::THostItem item) { operation_ = std::move(item); }
  // The shipped dictionary in the default tree.
  void installDictionary(const std::string& bytes = {}) {
    std::filesystem::create_directories(path("Plugins/Loanwell"));
    if (bytes.empty())
      std::filesystem::copy_file(SHIPPED_DICTIONARY, path("Plugins/Loanwell/Loanwell.dat"),
                                 std::filesystem::copy_options::overwrite_existing);
    else
      platform::testing::writeBytes(path("Plugins/Loanwell/Loanwell.dat"), bytes);
  }

  // The shipped dictionary, trader1 logged in, and the plug-in bound and told
  // of the login, with the middleware at url.
  void bindLoggedIn(const std::string& middlewareUrl) {
    installDictionary();
    login("trader1", "pw1", "F001");
    rt::THostItem operation;
    operation.URL = middlewareUrl;
    setOperationHost(operation);
    BindHost(&host());
    messages_.Send(rt::MSG_LOGIN_DONE, 0, 0);
  }

  platform::RecordingDialogSeam dialogs;
  platform::TestMainLoop loop;

 private:
  platform::testing::TempFolder folder_;
  shell::TModuleService host_;
  shell::TMessageService messages_;
  platform::ScopedDialogSeam seam_;
  platform::ScopedMainLoop scopedLoop_{loop};
  std::optional<rt::THostItem> operation_;
  std::array<uint8_t, 263> record_{};
};

}  // namespace loanwell::testing
