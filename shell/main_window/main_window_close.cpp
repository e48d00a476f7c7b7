// The end of the main window: closing after the user confirms (the modules
// hear of it first, then the settings are saved), and the switch of the
// trading mode, which starts the program again.
#include <QCloseEvent>

#include <cerrno>
#include <cstring>

#include "controls/status_pane.h"
#include "platform/core/format.h"
#include "platform/core/ini_file.h"
#include "platform/gui/form.h"
#include "platform/gui/global_hot_keys.h"
#include "platform/loop/main_loop.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/system_config.h"
#include "shell/core/host_config.h"
#include "shell/core/message_service.h"
#include "shell/core/module_service.h"
#include "shell/core/process_exit.h"
#include "shell/main_window/embedding_protocol.h"
#include "shell/main_window/idle_lock.h"
#include "shell/main_window/input_hook.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/mode_switch.h"
#include "shell/main_window/status_bar.h"

namespace shell {

// Only a confirmed close goes on. closing_ is set before FormClose because that runs queued
// events: a further close event arriving meanwhile is accepted without a second question and
// without a second FormClose.
void Tfrm_Main::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  if (host_.ShowQuestion("确认<RED>退出系统</C>吗?", 0) != platform::mrOk) {
    event->ignore();
    return;
  }
  closing_ = true;
  FormClose();
  event->accept();
}

void Tfrm_Main::FormClose() {
  // Input forwarding and the idle count end first, so that events handled while the modules close
  // neither send them keys nor open the lock screen.
  hook_->SwitchOff();
  idleLock_->Stop();
  messages_.Send(rt::MSG_SYSTEM_CLOSING, 0, 0);
  // Whatever the modules queued in answer to the closing message runs now, before the settings are
  // saved.
  platform::mainLoop().processPending();
  // A maximised window's geometry is the work area; saving it would overwrite the normal size, so
  // the configured bounds stay as they were.
  if (!maximized_) {
    const QRect bounds = geometry();
    config_.DefaultWidth = bounds.width();
    config_.DefaultHeight = bounds.height();
    config_.DefaultTop = bounds.top();
    config_.DefaultLeft = bounds.left();
    host_.SaveWindowBounds();
  }
  host_.SaveSystemFlags();
  SaveScreenTitle();
  if (!isEmbedded()) platform::globalHotKeys().unregisterHotKey(kHotKeyId);
  if (!isEmbedded()) {
    EndProcess(0);
    // Needed because a replaced endProcess may return.
    return;
  }
  // Embedded: the parent hears of it, and the window goes once its close is done.
  SendToParent(SpiritClosedText());
  // Deleting at once would destroy the window while its own closeEvent is still running.
  deleteLater();
}

void Tfrm_Main::EndProcess(int code) {
  if (ends_.endProcess) ends_.endProcess(code);
  else EndProcessNow(code);
}

void Tfrm_Main::pl_AppModeClick() {
  const std::string caption = sb_Status->appModePane()->caption();
  if (host_.ShowQuestion("确认切换至<RED>" + caption + "</C>模式吗?", 0) != platform::mrOk) return;
  // The target is the opposite of the running mode. It goes to the configuration file and to the
  // new process, while config_ keeps the old value.
  const bool toSingleOrder = !config_.SingleModeFlag;
  std::string trader, password;
  host_.WriteConfig("系统设置保存失败", [&](platform::IniFile& ini) {
    return ini.writeBool(kSystemSection, "SingleModeFlag", toSingleOrder);
  });
  host_.GetParam("Trade.TraderID", trader);
  host_.GetParam("Trade.Password", password);
  const bool restarted = ends_.restartInMode ? ends_.restartInMode(toSingleOrder, trader, password)
                                             : RestartInMode(programPath_, toSingleOrder, trader, password);
  // This process ends either way; a failed start is logged first and gives exit code 1 instead of
  // 0.
  if (!restarted) {
    host_.LogError(platform::Format("切换模式时无法启动程序[%s]:%s", programPath_, std::strerror(errno)));
    EndProcess(1);
    return;
  }
  EndProcess(0);
}

}  // namespace shell
