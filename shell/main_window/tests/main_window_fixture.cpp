/*
 * Sets up the host, its services and the fake hot keys, puts a shown window over them with make(),
 * and takes that window down before anything it uses. What would end or restart the process or
 * lock the screen is recorded in the fixture instead, so a test can go on and look at it.
 */
#include "shell/main_window/tests/main_window_fixture.h"

#include "platform/window/copy_data.h"
#include "runtime/contract/message_service.h"

namespace shell::testing {

platform::LResult TRecordingWindow::handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) {
  std::string text;
  if (msg == platform::WM_COPYDATA && lParam != 0) {
    // The memory belongs to the sender and may be gone after the call, so the bytes are copied
    // now. The length comes from cbData, which keeps NULs inside or at the end.
    const auto* data = reinterpret_cast<const platform::CopyDataStruct*>(lParam);
    text.assign(static_cast<const char*>(data->lpData), data->cbData);
  } else if (msg == rt::MSG_WARE_COMMAND && wParam != 0) {
    text = *reinterpret_cast<const std::string*>(wParam);
  }
  got.push_back({msg, wParam, lParam, text});
  // The callback runs after the message is recorded, so it can already find it in got.
  if (onMessage) onMessage(msg);
  return 0;
}

MainWindowTest::MainWindowTest() {
  actions_ = std::make_unique<TMainWindowService>();
  host_ = std::make_unique<TModuleService>(THostStart{appPath(), {}, 0, nullptr});
  host_->SetServices(nullptr, &messages_, actions_.get());
  host_->SetParam("Trade.TraderID", "trader1");
  host_->SetParam("Trade.Password", "pw 1");
  platform::setGlobalHotKeys(&hotKeys_);
}

MainWindowTest::~MainWindowTest() {
  // endCodes_ and restarts_ are declared after window_ and would be destroyed before it. The
  // explicit reset keeps them alive while the window, whose callbacks write to them, goes down.
  window_.reset();
  platform::setGlobalHotKeys(nullptr);
}

void MainWindowTest::setRunParams(const std::string& firstModule) {
  rt::TRunParams params;
  params.FirstModule = firstModule;
  host_->SetRunParams(params);
}

void MainWindowTest::writeConfig(const std::string& text) {
  platform::testing::writeBytes(folder_ / "Config.ini", platform::toGbk(text));
}

std::string MainWindowTest::configText() const {
  return platform::fromGbk(platform::testing::readBytes(folder_ / "Config.ini"));
}

Tfrm_Main::TServices MainWindowTest::services() {
  return {*host_, messages_, *actions_, nullptr, appPath() + "Client", std::chrono::milliseconds(100)};
}

Tfrm_Main& MainWindowTest::make() { return make(services()); }

Tfrm_Main& MainWindowTest::make(Tfrm_Main::TServices services) {
  Tfrm_Main::TProcessEnds ends;
  ends.endProcess = [this](int code) { endCodes_.push_back(code); };
  ends.restartInMode = [this](bool toSingleOrder, const std::string& trader, const std::string& password) {
    restarts_.push_back({toSingleOrder, trader, password});
    return true;
  };
  ends.showLockScreen = [this] { ++locks_; };
  window_ = std::make_unique<Tfrm_Main>(std::move(services), std::move(ends));
  window_->show();
  // Work that the window posted while it was created is done here, so tests see a settled window.
  loop_.processPending();
  return *window_;
}

}  // namespace shell::testing
