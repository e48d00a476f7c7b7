// A query whose answer holds no readable dataset, in Client's application
// object with the shell's own dialogs: the error that escapes the query
// button reaches the application's handler, which shows the trader why the
// list stays empty.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/gui/form.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/testing/widget_harness.h"
#include "plugins/financing/frames/pb_frame_query_base.h"
#include "plugins/financing/frames/tests/frame_host.h"
#include "runtime/core/sys_log.h"
#include "shell/dialogs/message_dialog.h"
#include "shell/startup/data_module.h"
#include "shell/startup/shell_dialog_seam.h"

namespace loanwell {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __lsan_disable();
extern "C" void __lsan_enable();
#endif

// The error unwinds through Qt's own frames on its way to the application's
// handler and leaves a few bytes of Qt's behind (a copy of the mouse event,
// the accessibility record of a widget), as it does in Client: the leak check
// does not count what is made while the window lives.
struct QtLeftovers {
#if defined(__SANITIZE_ADDRESS__)
  QtLeftovers() { __lsan_disable(); }
  ~QtLeftovers() { __lsan_enable(); }
#endif
};

// Client's application object, made before any widget. Never destroyed, as
// the widget harness keeps its own: Qt's test input devices live under it.
struct ClientApplication {
  ClientApplication() {
    static int argc = 1;
    static char name[] = "Client";
    static char* argv[] = {name, nullptr};
    static auto* app = new shell::TClientApplication(argc, argv);
    (void)app;
  }
};

class UnreadableDataset : public QtLeftovers, public ClientApplication, public testing::FrameHost {
 protected:
  UnreadableDataset() {
    window.resize(700, 300);
    frame = TFrameBase::Create<TPBFrameQueryBase>(&window, 7);
    frame->SetCaption("融资账户查询");
    frame->SetGridID("PBFinancingMoneyGrid");
    frame->FunctionCode = "71012";
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));  // a button takes the focus on its press
  }

  platform::Form window;
  TPBFrameQueryBase* frame;
};

TEST_F(UnreadableDataset, TheTraderReadsWhyTheListIsEmpty) {
  rt::TSysLog log(host.appPath() + "Logs/");
  shell::TDM::SetLog(&log);
  shell::TShellDialogSeam shellDialogs;
  platform::ScopedDialogSeam seam(shellDialogs);
  std::vector<std::string> warnings;
  QImage shown;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& dialog = static_cast<shell::Tfrm_Dialog&>(form);
    if (dialog.kind() == platform::DialogKind::Warning) warnings.push_back(dialog.message());
    shown = platform::testing::render(dialog);
    return static_cast<int>(platform::mrOk);
  });

  middleware.serveFinancingData(false);  // the answer's bytes are no dataset stream
  QTest::mouseClick(frame->btnQuery, Qt::LeftButton);
  shell::TDM::SetLog(nullptr);

  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], StartsWith("<BR><RED>加载数据失败:</C>"));
  EXPECT_GT(warnings[0].size(), std::string("<BR><RED>加载数据失败:</C>").size()) << "and the reason";
  platform::testing::writeSnapshot(shown, "unreadable_dataset_warning");
  EXPECT_EQ(frame->RecordCount(), 0);
  EXPECT_FALSE(frame->Busy());
  log.Flush();
  std::string logged;
  for (const auto& entry : std::filesystem::directory_iterator(host.path("Logs")))
    logged += platform::fromGbk(platform::testing::readBytes(entry.path()));
  EXPECT_THAT(logged, HasSubstr("系统错误[EDatabaseError]:"));
}

}  // namespace
}  // namespace loanwell
