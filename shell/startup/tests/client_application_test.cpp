// An exception that escapes an event handler reaches the data module's
// handler, and the program goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <stdexcept>

#include "platform/window/recording_dialog_seam.h"
#include "shell/startup/data_module.h"
#include "shell/startup/tests/startup_fixture.h"

namespace shell {
namespace {

// The type's name is part of what is tested: the log line is expected to carry it in brackets,
// without its namespace.
struct EDatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Throwing : public QObject {
 public:
  bool event(QEvent* event) override {
    // Only the posted User event throws; other events keep QObject's normal handling.
    if (event->type() == QEvent::User) throw EDatabaseError("table locked");
    return QObject::event(event);
  }
};

TEST(ClientApplication, EventHandlerExceptionIsLoggedShownAndSurvived) {
  int argc = 1;
  char name[] = "Client";
  char* argv[] = {name};
  TClientApplication app(argc, argv);
  testing::ProgramFolder folder;
  rt::TSysLog log(folder.appPath() + "Logs/");
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam seam(dialogs);
  TDM::SetLog(&log);

  Throwing receiver;
  // Two events, because the second can only be delivered if the first one's exception did not end
  // the processing. The queue owns both events once posted.
  QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  // Unhooks the log before the local object is destroyed, so no dangling pointer stays behind for
  // later tests.
  TDM::SetLog(nullptr);

  EXPECT_THAT(dialogs.messages(platform::DialogKind::Warning),
              ::testing::ElementsAre("<BR><RED>加载数据失败:</C>table locked", "<BR><RED>加载数据失败:</C>table locked"));
  EXPECT_THAT(folder.dayLog(log), ::testing::HasSubstr("QObject系统错误[EDatabaseError]:table locked"));
}

}  // namespace
}  // namespace shell
