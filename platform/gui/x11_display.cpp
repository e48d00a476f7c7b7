/*
 * Fetches the X11 connection Qt already holds and logs, once per service, what the current display
 * cannot offer.
 */
#include "platform/gui/x11_display.h"

#include <QGuiApplication>
#include <mutex>
#include <set>

#include "platform/core/problem_report.h"

namespace platform {

xcb_connection_t* x11Connection() {
  // Null without an application, and also for a plain QCoreApplication, which has no display.
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

void reportX11ServiceMissing(const std::string& service) {
  static std::mutex lock;
  static std::set<std::string> reported;
  {
    // The lock covers only the set and is released before the report is written.
    std::lock_guard guard(lock);
    if (!reported.insert(service).second) return;
  }
  const std::string display = QGuiApplication::platformName().toStdString();
  reportProblem(service + "不可用: 显示系统 \"" + display + "\" 不提供");
}

}  // namespace platform
