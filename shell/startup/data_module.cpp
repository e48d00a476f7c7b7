#include "shell/startup/data_module.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include <cxxabi.h>

#include <QIcon>

#include "platform/core/format.h"
#include "platform/core/gbk.h"
#include "platform/data/field.h"
#include "platform/window/dialog_seam.h"
#include "runtime/core/sys_log.h"
#include "platform/core/detached_process.h"
#include "shell/startup/updater.h"

namespace shell {

namespace {

std::atomic<rt::TSysLog*> handlerLog{nullptr};

std::string withoutNamespaces(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  const auto colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

TClientApplication::TClientApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TClientApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    TDM::ApplicationException(receiver ? receiver->metaObject()->className() : "", error);
  } catch (...) {
    TDM::ApplicationException(receiver ? receiver->metaObject()->className() : "",
                              std::runtime_error("未知异常"));
  }
  return false;
}

void TDM::SetLog(rt::TSysLog* log) { handlerLog.store(log); }

std::string TDM::ExceptionClassName(const std::exception& error) {
  // A dataset that cannot be read (a corrupt query result, say) raises the
  // platform's dataset error: that is the database error the trader is shown.
  if (typeid(error) == typeid(platform::DataSetError)) return "EDatabaseError";
  return withoutNamespaces(typeid(error).name());
}

void TDM::ApplicationException(const std::string& senderClass, const std::exception& error) {
  const std::string className = ExceptionClassName(error);
  // Logged once the log writer exists; a database error is shown either way.
  if (rt::TSysLog* log = handlerLog.load()) {
    if (!senderClass.empty()) {
      log->ErrorFmt("%s系统错误[%s]:%s", senderClass, className, std::string(error.what()));
    } else {
      log->ErrorFmt("系统错误[%s]:%s", className, std::string(error.what()));
    }
  }
  if (platform::sameTextAscii(className, "EDatabaseError"))
    platform::dialogSeam().showMessage(platform::DialogKind::Warning,
                                       std::string("<BR><RED>加载数据失败:</C>") + error.what(), 0);
}

void TDM::DataModuleCreate(const std::string& programPath) {
  namespace fs = std::filesystem;
  std::error_code failed;
  const fs::path icon = fs::path(programPath).replace_extension(".ico");
  if (fs::exists(icon, failed) && QCoreApplication::instance())
    QApplication::setWindowIcon(QIcon(QString::fromStdString(icon.string())));

  const std::string updater = UpdaterPath(fs::path(programPath).parent_path().string() + "/");
  if (!fs::exists(updater, failed)) return;
  // No application window exists on this platform: the updater is told 0.
  // Whether it started is not looked at; the program runs either way.
  platform::SpawnDetached(updater, UpdaterArguments(static_cast<long>(::getpid()), 0, programPath));
}

}  // namespace shell
