#include "shell/startup/client_main.h"

#include <QApplication>

#include <cstdlib>

#include "platform/core/ini_file.h"
#include "platform/core/paths.h"
#include "platform/gui/canvas_font.h"
#include "platform/gui/qt_chinese_texts.h"
#include "platform/loop/qt_main_loop.h"
#include "platform/window/dialog_seam.h"
#include "runtime/contract/system_config.h"
#include "shell/core/host_config.h"
#include "shell/core/module_service.h"
#include "shell/core/process_exit.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/mode_switch.h"
#include "shell/startup/command_line.h"
#include "shell/startup/data_module.h"
#include "shell/startup/exit_handlers.h"
#include "shell/startup/first_shown_report.h"
#include "shell/startup/module_loader.h"
#include "shell/startup/program_icon.h"
#include "shell/startup/shell_dialog_seam.h"
#include "shell/startup/single_instance.h"
#include "shell/startup/system_start.h"

namespace shell {

namespace {

// Single-order mode, read as the host will read it once its services exist.
bool singleOrderMode(const TProgramStart& program) {
  rt::TSystemConfig config;
  ReadSystemConfig(*program.config, false, config);
  ApplyRunMode(ReadRunParams(program.parameters), config);
  return config.SingleModeFlag;
}

}  // namespace

void RunClient(int argc, char** argv) {
  InstallExitHandlers();
  // The command line is Client's own six parameters: Qt never sees them, or
  // it would take a password such as "-reverse" for one of its options.
  TProgramStart program{platform::programPath(), platform::programFolder(), TakeParameters(argc, argv)};
  // After a switch of the trading mode the password comes through a pipe, never on the command line.
  TakeHandedOverPassword(program.parameters);
  // Read once for the whole way to the main window: the file may be large.
  program.config = std::make_shared<const platform::IniFile>(program.appPath + kConfigFileName);
  // The module checks take about as long as Qt's own start: they run meanwhile.
  TModuleCheck aheadCheck = DefaultModuleCheck();
  // Qt has started no thread yet: there is this one and the exit log's
  // writer, which waits on its pipe and holds no lock.
  aheadCheck.forkWhileThreadsAtMost = 2;
  TModuleChecks checks(aheadCheck);
  checks.Start(ModuleFilesToLoad(program.appPath, program.appPath + "Modules/", program.appPath + "Plugins/",
                                 singleOrderMode(program)));
  program.startedChecks = &checks;
  int qtArgc = 1;
  TClientApplication app(qtArgc, argv);
  platform::useFormFontAsApplicationFont();
  platform::installQtChineseTexts();
  platform::QtMainLoop loop;
  platform::setMainLoop(&loop);

  // A second instance finds the mark held and starts all the same.
  TInstanceMutex instance(InstanceMutexFolder(std::getenv("XDG_RUNTIME_DIR"), "/tmp"), program.programPath);
  // From here on every message reaches the user in the shell's own windows.
  TShellDialogSeam dialogs;
  platform::ScopedDialogSeam installDialogs(dialogs);
  QApplication::setWindowIcon(ProgramIcon());  // an icon file beside the program replaces it
  TDM dm;
  dm.DataModuleCreate(program.programPath);

  // Never freed: modules and network threads use the services until the
  // process ends, so every way out ends the process without clean-up.
  auto* services = new TShellServices;
  if (!StartSystem(*services, program, 0, nullptr)) EndProcessNow(1);
  auto* mainWindow = new Tfrm_Main(
      {*services->host, *services->messages, *services->mainWindow, services->network.get(), program.programPath});
  mainWindow->show();
  services->host->ForgetStartConfig();
  program.config.reset();
  TFirstShownReport::installWhenAsked(*mainWindow);
  EndProcessNow(app.exec());
}

}  // namespace shell
