// The main window's status bar at work: the trader pane, the clock, the
// status text, the connection lights, the news ticker and the message
// indicator; and the hot key that hides the program to the tray.
#include <QMenu>

#include "controls/html_label.h"
#include "controls/marquee_status.h"
#include "controls/status_pane.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/format_date_time.h"
#include "platform/gui/global_hot_keys.h"
#include "platform/gui/modal_run.h"
#include "runtime/contract/form_class.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/system_config.h"
#include "runtime/contract/word_replace.h"
#include "runtime/core/module_list.h"
#include "runtime/network/network_service.h"
#include "shell/core/module_service.h"
#include "shell/core/screen_lock_state.h"
#include "shell/core/trim_text.h"
#include "shell/forms/browse_form.h"
#include "shell/main_window/locked_modules.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/news_ticker.h"
#include "shell/main_window/picture_animator.h"
#include "shell/main_window/server_lights.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/tray_toggle.h"
#include "shell/socket_info/socket_info_form.h"

namespace shell {

namespace {

// F12, when the configuration names no key.
constexpr uint16_t kDefaultHotKey = 123;

std::string replaced(const rt::TSystemConfig& config, const std::string& word) {
  std::string result;
  config.WordReplace->Replace(word, result);
  return result;
}

// A window a module registered by name, shown modally and freed; failures are the module's.
void showFrameModally(TModuleService& host, const std::string& frameName) {
  const rt::TFormClass formClass = host.FindFrame(frameName);
  if (!formClass) return;
  try {
    std::unique_ptr<QWidget> window(formClass->CreateForm(nullptr));
    if (auto* form = qobject_cast<platform::Form*>(window.get())) {
      platform::runModal(*form);
      return;
    }
    // A plain widget is shown inside a form of its own.
    platform::Form holder;
    holder.setWindowTitle(window->windowTitle());
    holder.resize(window->size());
    window->setParent(&holder, Qt::Widget);
    window->show();
    platform::runModal(holder);
    window.release();  // the holder freed it
  } catch (...) {
    // Nothing to show; the main window goes on.
  }
}

}  // namespace

void Tfrm_Main::SetTraderCaption() {
  std::string trader;
  host_.GetParam("Trade.TraderID", trader);
  const std::string date =
      replaced(config_, "结算日") + platform::FormatDateTime(":yyyy-mm-dd", host_.GetTradeDateTime());
  sb_Status->traderPane()->setCaption("  " + replaced(config_, "交易商") + ":" + trader + " " + date);
}

void Tfrm_Main::UpdateTradeDate() {
  std::string text = platform::FormatDateTime("hh:nn:ss", host_.GetTradeDateTime());
  if (rt::IModuleFrame* frame = ActiveFrame()) {
    std::string state;
    try {
      frame->GetTradeState(state);
    } catch (...) {
      state.clear();  // a failing module shows no state
    }
    state = Trim(state);
    if (!state.empty()) text += " 交易状态:" + state;
  }
  sb_Status->setTradeDateText(Trim(text));
}

void Tfrm_Main::ShowStatusText(const std::string& text, bool isError) { sb_Status->setStatusText(text, isError); }

void Tfrm_Main::BuildServerLights() {
  lights_ = std::make_unique<TServerLights>(*sb_Status->serverStatePane());
  sb_Status->setServerStateWidth(config_.SingleModeFlag ? TMainStatusBar::kSingleOrderServerStateWidth
                                                        : TMainStatusBar::kServerStateWidth);
  lights_->OnConnected = [this] { ShowStatusText("", false); };
  std::vector<rt::TServerItem*> groups;
  if (network_)
    for (int i = 0; i < network_->GetServerCount(); ++i) groups.push_back(network_->GetServerItem(i));
  lights_->Build(groups);
  // The pane holds every light it was given, however many groups show in the tray.
  if (!lights_->lights().empty()) {
    const QWidget& last = *lights_->lights().back().light;
    sb_Status->setServerStateWidth(std::max(sb_Status->serverStatePane()->width(), last.x() + last.width() + 4));
  }
  sb_Status->OnServerStateDoubleClick = [this] { ShowConnectionStatus(); };
}

void Tfrm_Main::ShowConnectionStatus() {
  if (!network_) return;
  auto window = Tfrm_ModuleFormBase::Create<TfrmSocketInfo>(*network_);
  platform::runModal(*window);
}

void Tfrm_Main::InitNewsTicker() {
  rt::IModuleNews* newsModule = nullptr;
  {
    TLockedModules modules(host_);
    for (size_t i = 0; i < modules.list().Count() && !newsModule; ++i)
      newsModule = rt::Supports<rt::IModuleNews>(modules.list().GetItem(i));
  }
  news_ = std::make_unique<TNewsTicker>(*sb_Status->news(), [this] { return ActiveFrame(); });
  news_->Start(newsModule);
  sb_Status->OnNewsClick = [this] { news_->ShowCurrent(); };
}

void Tfrm_Main::ShowNextNews() {
  if (news_) news_->ShowNextNews();
}

void Tfrm_Main::ShowTraderInfo() { showFrameModally(host_, "Trade.FrimInfo"); }

void Tfrm_Main::ShowMessagePopup() {
  TPictureAnimator* animator = sb_Status->messageAnimator();
  pop_Message->popup(animator->mapToGlobal(QPoint(0, animator->height())));
}

void Tfrm_Main::N1Click() {
  TPictureAnimator* animator = sb_Status->messageAnimator();
  animator->setRunning(false);
  OpenBrowseForm("DARevaz.Message");
  animator->showFrame(0);
}

void Tfrm_Main::N2Click() { OpenBrowseForm(config_.ActiveModuleName + "Message"); }

void Tfrm_Main::RegisterMainHotKey() {
  const uint16_t key = config_.HotKey != 0 ? static_cast<uint16_t>(config_.HotKey) : kDefaultHotKey;
  platform::globalHotKeys().registerHotKey(kHotKeyId, platform::hkControl, key, [this] { HotKeyPressed(); });
}

void Tfrm_Main::HotKeyPressed() {
  if (isEmbedded() || ScreenLocked()) return;
  tray_->Toggle();
}

}  // namespace shell
