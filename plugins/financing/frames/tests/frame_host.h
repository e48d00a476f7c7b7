#pragma once
// The plug-in bound to a real host and logged in to a test middleware that
// answers the financing queries with its datasets; the shipped dictionary in
// the default tree. The host's status texts are collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/testing/widget_harness.h"
#include "platform/window/window_handle.h"
#include "plugins/financing/core/tests/fake_dbmti.h"
#include "plugins/financing/core/tests/plugin_host.h"
#include "shell/core/host_messages.h"
#include "shell/core/main_window_handle.h"
#include "testbed/middleware/middleware_server.h"

namespace loanwell::testing {

// Stands where the main window would, and keeps the status texts the host sends it.
class StatusBar final : public platform::MessageReceiver {
 public:
  StatusBar() { shell::SetMainWindowHandle(handle()); }
  ~StatusBar() override { shell::SetMainWindowHandle(0); }
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam) override {
    if (msg == shell::WM_HOST_STATUSTEXT) texts.push_back(*reinterpret_cast<const std::string*>(wParam));
    return 0;
  }
  std::vector<std::string> texts;
};

class FrameHost : public ::testing::Test, public platform::testing::WithGuiApplication {
 protected:
  FrameHost() {
    middleware.serveFinancingData(true);
    host.bindLoggedIn(middleware.url());
    // Every frame and window reads its services through a sibling plug-in
    // whose positions answer none: each falls back to the plug-in's own.
    host.host().RegisterModule(static_cast<rt::IModule*>(&commonServices));
  }
  ~FrameHost() override { host.host().UnregisterModule(static_cast<rt::IModule*>(&commonServices)); }

  // "code: param, param" per query the middleware got.
  std::vector<std::string> queries() const {
    std::vector<std::string> out;
    for (const auto& call : middleware.received()) {
      if (call.request.operation != "QueryData") continue;
      std::string line = call.request.params.at(0).second.text + ":";
      for (const std::string& item : call.request.params.at(1).second.items) line += " " + item;
      out.push_back(line);
    }
    return out;
  }

  PluginHost host;
  FakeDBMTI commonServices;
  testbed::MiddlewareServer middleware;
  StatusBar statusBar;
};

}  // namespace loanwell::testing
