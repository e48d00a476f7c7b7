// The main window's messages: the host's and the network service's (0x500 to
// 0xB00) and the embedding program's copy-data commands.
#include <cstring>

#include "controls/marquee_status.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/format_date_time.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"
#include "platform/core/xml_document.h"
#include "platform/window/action_list.h"
#include "runtime/contract/message_service.h"
#include "shell/core/host_messages.h"
#include "shell/core/main_window_service.h"
#include "shell/core/message_service.h"
#include "shell/core/screen_lock_state.h"
#include "shell/lock/hidden_windows.h"
#include "shell/main_window/embedding_protocol.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/picture_animator.h"
#include "shell/main_window/server_lights.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/updates_locked.h"

namespace shell {

namespace {

const std::string* textAt(platform::WParam wParam) { return reinterpret_cast<const std::string*>(wParam); }

std::string localTimeText() {
  return platform::FormatDateTime("hh:nn:ss", platform::EncodeDateTime(platform::clock().localNow()));
}

}  // namespace

platform::LResult Tfrm_Main::handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) {
  switch (msg) {
    case WM_HOST_SERVERSTATE:
      if (lights_) lights_->Notice(static_cast<int32_t>(wParam), lParam);
      return 0;
    case WM_HOST_STATUSTEXT:
      if (wParam != 0 && !platform::Trim(*textAt(wParam)).empty())
        ShowStatusText(" " + localTimeText() + " " + *textAt(wParam), lParam == 1);
      return 0;
    case WM_HOST_PROGRESS:
      sb_Status->setProgress(static_cast<int>(wParam), static_cast<int>(lParam));
      return 0;
    case WM_HOST_NEWMESSAGE:
      if (!isEmbedded() && !sb_Status->messageAnimator()->running()) sb_Status->messageAnimator()->setRunning(true);
      return 0;
    case WM_HOST_RUNACTION:
      if (wParam != 0) RunActionByName(*textAt(wParam));
      return 0;
    case WM_HOST_MAXSCREEN:
      if (lParam == 1) EnterFullScreen();
      else if (lParam == 0) LeaveFullScreen();
      return 0;
    case WM_HOST_SCREENTITLE:
      ShowScreenTitleMessage(wParam, lParam);
      return 0;
    case platform::WM_COPYDATA:
      if (lParam != 0)
        HandleCopyData(static_cast<platform::WindowHandle>(wParam),
                       *reinterpret_cast<const platform::CopyDataStruct*>(lParam));
      return 0;
    default:
      return 0;
  }
}

void Tfrm_Main::ShowScreenTitleMessage(platform::WParam wParam, platform::LParam lParam) {
  switch (lParam) {
    case 0:
      LoadScreenTitle();
      break;
    case 1:
      SaveScreenTitle();
      break;
    case 2: {
      TUpdatesLocked locked(*this);
      resize(width(), static_cast<int>(wParam));
      break;
    }
    default:
      break;
  }
}

void Tfrm_Main::RunActionByName(const std::string& name) {
  activateWindow();
  platform::ActionList& actions = *mainWindowService_.GetActionList();
  if (platform::Action* action = actions.find(name)) action->execute();
}

void Tfrm_Main::HandleCopyData(platform::WindowHandle, const platform::CopyDataStruct& data) {
  // Only the embedding number, and never a byte past the count: a sender of
  // another process may leave the terminating zero out.
  if (data.dwData != COPYDATA_EMBED || !data.lpData) return;
  const auto* bytes = static_cast<const char*>(data.lpData);
  const auto* end = static_cast<const char*>(std::memchr(bytes, 0, data.cbData));
  const std::string text = platform::fromGbk(std::string_view(bytes, end ? end - bytes : data.cbData));
  try {
    std::string action;
    ReadOrderAttribute(text, "action", "", action);
    action = platform::asciiLower(platform::Trim(action));
    if (action.empty()) return;
    auto attribute = [&text](const char* name) {
      std::string value;
      ReadOrderAttribute(text, name, "", value);
      return value;
    };
    if (action == "mainwndhandle") {
      // The embedding program's window cannot be told to repaint from here; the handle reply goes to the parent.
      char* numberEnd = nullptr;
      const std::string mainHandle = attribute("mainHandle");
      if (std::strtoull(mainHandle.c_str(), &numberEnd, 10) != 0 && *numberEnd == '\0')
        SendToParent(SendMsgHandleText(handle()));
    } else if (action == "setcurrentsecurity") {
      const std::string command = WareCommandText(CutWareLabel(attribute("stkLabel"), analyseMarketPos_));
      messages_.SendEx(rt::MSG_WARE_COMMAND, reinterpret_cast<rt::WParam>(&command), 0);
    } else if (action == "sendprice") {
      const std::string command =
          WarePriceText(CutWareLabel(attribute("stkLabel"), analyseMarketPos_), attribute("bid"), attribute("ask"));
      messages_.SendEx(rt::MSG_WARE_COMMAND, reinterpret_cast<rt::WParam>(&command), 0);
    } else if (action == "spirithide" || action == "spiritshow") {
      const bool shown = action == "spiritshow";
      // While locked no window comes up: the order only says how this one comes back after the unlock.
      if (THiddenWindows* hidden = THiddenWindows::current())
        hidden->setShownAfter(this, shown);
      else
        setVisible(shown);
      SendToParent(SpiritStationText(shown));
    } else if (action == "release") {
      // The close question would stand over the lock window.
      if (!ScreenLocked()) close();
    }
  } catch (...) {
    // Not a command (no XML), or a receiver failed: nothing more happens.
  }
}

void Tfrm_Main::SendToParent(const std::string& text) {
  // The count takes the terminating zero in, as the embedding program reads it.
  const std::string bytes = platform::toGbk(text) + '\0';
  platform::sendCopyData(parentHandle_, handle(), COPYDATA_EMBED, bytes, embedReplyTime_);
}

}  // namespace shell
