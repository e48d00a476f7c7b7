// shell_gallery <folder>: paints the shell's own windows (the message dialog
// of every kind, a module form, the wait window, a stack of notifications,
// the lock screen, the soft keyboard, the settings dialog, the main window and
// the connection-status window) and writes one PNG sheet per family into the
// folder.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "controls/bit_btn.h"
#include "controls/gallery/gallery_support.h"
#include "controls/button_edit.h"
#include "controls/kx_edit.h"
#include "controls/more_image.h"
#include "controls/numeric_edit.h"
#include "controls/panel.h"
#include "platform/gui/label.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/modifier_keys.h"
#include "platform/gui/work_area.h"
#include "runtime/contract/system_config.h"
#include "shell/core/module_service.h"
#include "shell/core/shell_host.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/dialogs/message_dialog.h"
#include "shell/forms/module_form_base.h"
#include "shell/gallery/main_window_sheets.h"
#include "shell/gallery/sheet_of.h"
#include "shell/keyboard/soft_keyboard.h"
#include "shell/lock/lock_screen.h"
#include "shell/settings/params_dialog.h"
#include "shell/toast/message_toast.h"
#include "shell/wait/wait_window.h"

using namespace gallery;
using platform::DialogKind;

namespace {

// Shows the dialog without a modal run and returns its picture. The dialog is gone when this
// returns; the image stands on its own.
QImage dialogPicture(DialogKind kind, const std::string& text, int32_t mode) {
  shell::Tfrm_Dialog dialog(kind, text, mode);
  dialog.show();
  return grabbed(dialog);
}

void dialogSheet() {
  // Mode 0 gives the question its confirm and cancel buttons; kQuestionYesNoCancel gives yes, no
  // and cancel.
  save(sheetOf({{"信息", dialogPicture(DialogKind::Info, "数据已刷新。", 0)},
                {"成功", dialogPicture(DialogKind::Success, "融资申请<GREEN>提交成功</C>!", 0)},
                {"错误", dialogPicture(DialogKind::Error, "加载模块[<BLUE>Plugin.RZ</C>]<RED>失败</C>!原因:<BR><RED>文件不存在", 0)},
                {"警告", dialogPicture(DialogKind::Warning, "初始化系统失败!原因:<BR><RED>缺少系统模块,系统无法正常启动!</C>", 0)},
                {"询问 (确认/取消)", dialogPicture(DialogKind::Question, "确认<RED>退出系统</C>吗?", 0)},
                {"询问 (是/否/取消)", dialogPicture(DialogKind::Question, "是否保存<B>当前布局</F>?", shell::kQuestionYesNoCancel)}},
               2),
       "dialogs");
}

void longDialogSheet() {
  // Must stand before the dialog is made: its height is limited to the work area, here 420 pixels,
  // which 60 lines cannot fit.
  platform::ScopedWorkArea small(QRect(0, 0, 800, 420));
  std::string text;
  // The break goes before each line but the first, so 60 lines have 59 breaks and no empty line at
  // the end.
  for (int i = 1; i <= 60; ++i) text += (i > 1 ? "<BR>" : "") + std::string("第") + std::to_string(i) + "行 委托已<GREEN>成交</C>";
  save(sheetOf({{"60 行消息: 窗口高度止于工作区, 其余滚动", dialogPicture(DialogKind::Info, text, 0)}}, 1),
       "dialog_long_message");
}

class TSampleForm : public shell::Tfrm_ModuleFormBase {
 protected:
  // The constructor is protected, and this lets the base's Create call it. Making the form through
  // Create matters because that is what runs FormCreate, and with it InitForm, on the finished
  // object.
  friend class shell::Tfrm_ModuleFormBase;
  TSampleForm() {
    setWindowTitle(QStringLiteral("连接状态"));
    setBorderIcons(biHelp | biMinimize | biMaximize);
    // The controls go on clientPanel(), which as their Qt parent also deletes them.
    auto* label = new platform::Label(clientPanel());
    label->setGeometry(16, 16, 300, 16);
    label->setCaption("交易服务器 127.0.0.1:9000 已连接");
    auto* edit = new TKxEdit(clientPanel());
    edit->setCaption("备注:");
    edit->setGeometry(60, 48, 200, 22);
    auto* ok = new TKxBitBtn(clientPanel());
    ok->setCaption("刷新");
    ok->setGeometry(60, 90, 80, 25);
  }
};

void moduleFormSheet() {
  auto form = shell::Tfrm_ModuleFormBase::Create<TSampleForm>();
  form->show();
  const QImage normal = grabbed(*form);
  // The first picture is already taken, so the same form can be shrunk to 300 by 200 for the
  // second.
  form->resize(form->minimumSize());
  const QImage smallest = grabbed(*form);
  save(sheetOf({{"模块窗体 (帮助, 最小化, 最大化, 关闭)", normal}, {"最小尺寸 300x200", smallest}}, 2), "module_form");
}

void waitSheet() {
  shell::ShowWaitWindow("正在连接<BLUE>交易服务器</C>,请稍候...", -1);
  // Both calls use the one wait window, so this picture has to be taken before the next call
  // changes the text and moves the animation on.
  const QImage first = grabbed(*shell::WaitWindow());
  shell::ShowWaitWindow("正在登录,请稍候...", -1);
  const QImage second = grabbed(*shell::WaitWindow());
  shell::HideWaitWindow(true);
  save(sheetOf({{"等待窗体", first}, {"第二次显示: 换文字, 动画前进一格", second}}, 1), "wait_window");
}

void toastSheet() {
  // A host in a folder of its own, for the trader's id the notifications show.
  QTemporaryDir folder;
  shell::TModuleService host({folder.path().toStdString() + "/", {}, 0, nullptr});
  host.SetParam("Trade.TraderID", "trader1");
  // Sets a pointer shared by the whole shell to a host on this stack. It is put back to null at
  // the end, before the host goes out of scope.
  shell::SetShellHost(&host);
  const QRect work(0, 0, 700, 600);
  platform::ScopedWorkArea area(work);
  shell::ShowMessageToast("委托<RED>10001</C>已全部成交。", "成交回报", {});
  shell::ShowMessageToast("系统将于<B>17:00</F>停止交易。", "", {});
  shell::ShowMessageToast("您有<BLUE>3</C>条新消息。", "消息中心", [] {});
  // The work area starts at (0, 0), so a window's screen position is also its place in this image.
  QImage desktop = blank(work.width(), work.height(), qRgb(58, 110, 165));
  QPainter p(&desktop);
  // The notifications are found among the application's top-level windows; the cast passes over
  // other kinds, and hidden ones are not painted.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* toast = qobject_cast<shell::TfrmMessage*>(window); toast && toast->isVisible())
      p.drawImage(toast->geometry().topLeft(), grabbed(*toast));
  // Painting has to end before the image is saved.
  p.end();
  save(desktop, "toasts");
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* toast = qobject_cast<shell::TfrmMessage*>(window)) toast->CloseToast();
  // Carries out pending deleteLater() calls now, since no event loop is running to do it.
  // Notifications deleted that way are gone while the host is still set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  shell::SetShellHost(nullptr);
}

// Paints the windows that stand on screen now onto a desktop of the work area's size.
QImage desktopOf(const std::vector<QWidget*>& windows, QSize size) {
  QImage desktop = blank(size.width(), size.height(), qRgb(58, 110, 165));
  QPainter p(&desktop);
  // Painted in the order of the list, so a later window covers an earlier one: the keyboard lies
  // over the lock screen.
  for (QWidget* window : windows) p.drawImage(window->geometry().topLeft(), grabbed(*window));
  return desktop;
}

// Lets the window's timers run for a while (the soft keyboard's 50 ms poll).
void letTimersRun(int ms) {
  // processEvents returns as soon as nothing is waiting, so it is called again until the time is
  // up; timers that fall due meanwhile get their turn.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Shift and Caps Lock as the sheet sets them.
struct SheetModifierKeys : platform::ModifierKeys {
  // Plain flags stand in for the real keys, so the pictures do not depend on what is held down on
  // the machine that paints them.
  bool shift = false, capsLock = false;
  bool shiftDown() override { return shift; }
  void setShiftLatched(bool down) override { shift = down; }
  bool capsLockOn() override { return capsLock; }
  void toggleCapsLock() override { capsLock = !capsLock; }
};

void lockScreenSheet() {
  const QRect work(0, 0, 760, 520);
  platform::ScopedWorkArea area(work);
  QImage plain, typing;
  // Runs in place of the modal loop once runModal is called below. Both pictures are taken in
  // here, while the lock screen is shown, and kept in the images outside.
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& lock = static_cast<shell::TfrmLockScreen&>(form);
    plain = grabbed(lock);
    lock.passwordEdit()->setText("secret");
    shell::Tfrm_KeyBoard* keyboard = shell::ShowSoftKeyboard(*lock.passwordEdit(), nullptr);
    typing = desktopOf({&lock, keyboard}, work.size());
    // The keyboard serves the lock screen's password box, so it goes first, while that box still
    // exists.
    delete keyboard;
    return platform::mrOk;
  });
  shell::TfrmLockScreen lock;
  platform::runModal(lock);
  save(sheetOf({{"锁屏 (无 Login_bk.jpg / Login_Btn.png: 设计外观)", plain},
                {"输入密码, 软键盘在密码框下", typing}},
               1),
       "lock_screen");
}

void softKeyboardSheet() {
  platform::Form window;
  window.setGeometry(100, 100, 400, 60);
  auto* edit = new TKxButtonEdit(&window);
  edit->setGeometry(110, 20, 177, 20);
  window.show();
  SheetModifierKeys keys;
  std::vector<std::pair<std::string, QImage>> pictures;
  // Makes a new keyboard for each picture, with the two flags set beforehand. SystemRandom
  // arranges the keys anew each time, so the layouts differ between pictures and between runs.
  const auto picture = [&](const std::string& caption, bool shift, bool capsLock) {
    keys.shift = shift;
    keys.capsLock = capsLock;
    shell::Tfrm_KeyBoard keyboard(*edit, nullptr, keys, shell::SystemRandom());
    keyboard.show();
    // Three poll intervals, 150 ms at 50 ms each, give the keyboard time to notice the flags
    // before it is painted.
    letTimersRun(3 * shell::Tfrm_KeyBoard::kPollMs);
    pictures.emplace_back(caption, grabbed(keyboard));
  };
  picture("软键盘 (每次打开重新排列)", false, false);
  picture("Shift 按下: 第1、2行显示上档字符, 字母大写", true, false);
  picture("Caps Lock 打开: 只有字母大写", false, true);
  save(sheetOf(pictures, 1), "soft_keyboard");
}

void settingsSheet() {
  QTemporaryDir folder;
  shell::TModuleService host({folder.path().toStdString() + "/", {}, 0, nullptr});
  shell::SetShellHost(&host);
  std::vector<std::pair<std::string, QImage>> pictures;
  // Called once for each ShowParamsDialog below. The caption is chosen from the flag as it is at
  // that moment, so the configuration must be set before the dialog opens.
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    pictures.emplace_back(host.GetSystemConfig()->AutoLockScreenFlag ? "自动锁屏开, 5 分钟" : "自动锁屏关: 时间不可改",
                          grabbed(form));
    return platform::mrNone;
  });
  host.GetSystemConfig()->AutoLockScreenFlag = true;
  host.GetSystemConfig()->LockScreenTime = 5;
  shell::ShowParamsDialog();
  host.GetSystemConfig()->AutoLockScreenFlag = false;
  shell::ShowParamsDialog();
  shell::SetShellHost(nullptr);
  save(sheetOf(pictures, 2), "settings_dialog");
}

}  // namespace

// Pairs each sheet's name with the function that paints it. The name is the same one the function
// passes to save, so change both together.
int main(int argc, char** argv) {
  return run(argc, argv,
             {{"dialogs", dialogSheet},
              {"dialog_long_message", longDialogSheet},
              {"module_form", moduleFormSheet},
              {"wait_window", waitSheet},
              {"toasts", toastSheet},
              {"lock_screen", lockScreenSheet},
              {"soft_keyboard", softKeyboardSheet},
              {"settings_dialog", settingsSheet},
              {"main_window", MainWindowSheet},
              {"socket_info", SocketInfoSheet}});
}
