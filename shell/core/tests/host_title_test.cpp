// The configured application title stays the system's: Qt would append a set
// application display name to every window title ("登录 — 交易客户端").
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "runtime/contract/system_config.h"
#include "shell/core/module_service.h"

namespace shell {
namespace {

TEST(HostTitle, AppTitleIsKeptButNeverAppendedToWindowTitles) {
  int argc = 1;
  char name[] = "Client";
  char* argv[] = {name};
  QApplication app(argc, argv);
  platform::testing::TempFolder folder;
  platform::testing::writeBytes(folder / "Config.ini", platform::toGbk("[System]\r\nAppTitle=交易客户端\r\n"));

  TModuleService host({folder.path().string(), {}, 0, nullptr});

  EXPECT_EQ(host.GetSystemConfig()->AppTitle, "交易客户端");
  // Unset, the display name is the application name, which Qt never appends.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

}  // namespace
}  // namespace shell
