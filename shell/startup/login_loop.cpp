#include "shell/startup/login_loop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "platform/core/format.h"
#include "runtime/contract/error.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/system_config.h"
#include "shell/core/module_service.h"
#include "shell/core/process_exit.h"

namespace shell {

namespace {

// Notes whether any window was shown while it lives: a login module that
// shows nothing cannot be waiting for the user.
class ShownWindowWatch : public QObject {
 public:
  ShownWindowWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  }
  ~ShownWindowWatch() override {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  }
  bool shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window that takes no focus (the wait window, a notification) asks the user nothing.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      const auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow() && !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) shown_ = true;
    }
    return false;
  }

 private:
  bool shown_ = false;
};

void processPendingEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// The module's own text: it starts empty, so a module that tells nothing
// never shows what an earlier module said.
std::string loginError(rt::IModuleLogin& login) {
  std::string text;
  login.GetLoginError(text);
  return text;
}

struct PassResult {
  bool loggedIn = false;
  bool anyLoginModule = false;
  bool windowShown = false;
  std::string lastError;
};

PassResult loginPass(TModuleService& host) {
  PassResult pass;
  const rt::TModuleList& modules = host.GetModuleList();
  struct Release {
    TModuleService& host;
    ~Release() { host.ReleaseModuleList(); }
  } release{host};
  for (size_t i = 0; i < modules.Count(); ++i) {
    if (auto* login = rt::Supports<rt::IModuleLogin>(modules.GetItem(i))) {
      pass.anyLoginModule = true;
      ShownWindowWatch watch;
      pass.loggedIn = login->Login();  // with several login modules the last one decides
      pass.windowShown = pass.windowShown || watch.shown();
      if (!pass.loggedIn) {
        const bool fatal = login->IsLoginFatal();
        if (fatal) host.HideWait(true);
        pass.lastError = loginError(*login);
        if (fatal) {
          host.Refuse(pass.lastError);
          if (host.GetSystemConfig()->SingleMarketFlag) EndProcessNow(1);
          break;
        }
        host.ShowStatusText(pass.lastError, true);
      }
    }
    processPendingEvents();
  }
  return pass;
}

}  // namespace

bool LoginModules(TModuleService& host, bool embedded) {
  int silentFailures = 0;
  for (;;) {
    const PassResult pass = loginPass(host);
    host.HideWait(true);
    if (pass.loggedIn) {
      rt::IMessageService* messages = nullptr;
      host.GetMessageService(messages);
      if (messages) messages->Post(rt::MSG_LOGIN_DONE, 0, 0);
      return true;
    }
    if (embedded) return false;
    if (!pass.anyLoginModule) throw rt::Error("系统模块未找到,请重新安装客户端!");
    silentFailures = pass.windowShown ? 0 : silentFailures + 1;
    if (silentFailures >= kMaxSilentLoginFailures) {
      const std::string text =
          platform::Format("登录失败%d次且未显示登录窗口,系统退出!<BR><RED>%s</C>", silentFailures, pass.lastError);
      host.Refuse(text);
      return false;
    }
  }
}

}  // namespace shell
