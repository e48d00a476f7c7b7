#pragma once
// A module host in a program folder of its own, with a skin read from the
// folder's "Skins/Skin.xml", installed as the shell's host while it lives.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/tests/temp_folder.h"
#include "shell/core/module_service.h"
#include "shell/core/shell_host.h"
#include "shell/core/skin_service.h"

namespace shell::testing {

class SkinnedHost {
 public:
  // skinXml empty: no skin file, every colour is the caller's default.
  explicit SkinnedHost(const std::string& skinXml = "") {
    std::filesystem::create_directories(folder_ / "Skins");
    if (!skinXml.empty()) platform::testing::writeBytes(folder_ / "Skins" / "Skin.xml", skinXml);
    skin_ = std::make_unique<TSkinService>(appPath() + "Skins/",
                                           [this](const std::string& text) { skinErrors.push_back(text); });
    host_ = std::make_unique<TModuleService>(THostStart{appPath(), {}, 0, nullptr});
    host_->SetServices(skin_.get(), nullptr, nullptr);
    SetShellHost(host_.get());
  }
  ~SkinnedHost() { SetShellHost(nullptr); }
  SkinnedHost(const SkinnedHost&) = delete;
  SkinnedHost& operator=(const SkinnedHost&) = delete;

  std::string appPath() const { return folder_.path().string() + "/"; }
  const platform::testing::TempFolder& folder() const { return folder_; }
  TModuleService& host() { return *host_; }
  TSkinService& skin() { return *skin_; }

  std::vector<std::string> skinErrors;

 private:
  platform::testing::TempFolder folder_;
  std::unique_ptr<TSkinService> skin_;
  std::unique_ptr<TModuleService> host_;
};

}  // namespace shell::testing
