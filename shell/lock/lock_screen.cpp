/*
 * Builds the lock window and runs it modally between hiding the other windows and bringing them
 * back. ShowLockScreen sets up the locked state and the hidden windows before it creates the
 * window, and scope exit undoes them in reverse order. In the window, Enter and the unlock button
 * both lead to Unlock, which sets the modal result and so ends the run. Show and activation events
 * take the keyboard through hook_, and a hide event gives it up.
 */
#include "shell/lock/lock_screen.h"

#include <QCloseEvent>
#include <algorithm>
#include <filesystem>

#include "controls/button_edit.h"
#include "controls/png_btn.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"
#include "platform/gui/image_box.h"
#include "platform/gui/image_file.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/next_window_over.h"
#include "platform/gui/work_area.h"
#include "platform/window/dialog_seam.h"
#include "runtime/contract/module_service.h"
#include "runtime/contract/skin_service.h"
#include "shell/core/process_exit.h"
#include "shell/core/screen_lock_state.h"
#include "shell/core/shell_host.h"
#include "shell/keyboard/keyboard_glyph.h"
#include "shell/keyboard/soft_keyboard.h"
#include "shell/lock/hidden_windows.h"
#include "shell/lock/lock_key_hook.h"
#include "shell/lock/lock_screen_pictures.h"
#include "shell/settings/params_dialog.h"

namespace shell {

namespace {

constexpr int kButtonWidth = 65, kButtonHeight = 25;
constexpr int kPasswordMaxLength = 15;

std::string StoredPassword() {
  std::string stored;
  if (rt::IModuleService* host = ShellHost()) host->GetParam("Trade.Password", stored);
  return stored;
}

// Both sides trimmed alike, so every password that logged in also unlocks.
bool PasswordUnlocks(const std::string& input, const std::string& stored) {
  // Only blanks at the ends and the case of ASCII letters are forgiven: "  sECRET1 " matches
  // "Secret1", "Sec ret1" does not.
  return platform::sameTextAscii(platform::Trim(input), platform::Trim(stored));
}

TKxPngBtn* lockButton(QWidget* parent, int left, const char* caption, const platform::CanvasFont& font) {
  auto* button = new TKxPngBtn(parent);
  button->setGeometry(left, 169, kButtonWidth, kButtonHeight);
  button->setTextFont(font);
  button->setCaption(caption);
  return button;
}

void logError(const std::string& text) {
  if (rt::IModuleService* host = ShellHost()) host->LogError(text);
}

}  // namespace

// An empty exitProcess is replaced here, because calling an empty std::function would throw when
// Exit is confirmed.
TfrmLockScreen::TfrmLockScreen(ExitProcess exitProcess)
    : exitProcess_(exitProcess ? std::move(exitProcess) : ExitProcess([] { EndProcessNow(0); })) {
  setWindowTitle(QStringLiteral("锁屏"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // The main window is hidden meanwhile: the lock window going is not the program's end.
  setAttribute(Qt::WA_QuitOnClose, false);
  const platform::CanvasFont font{"宋体", 9, platform::clWindowText, 0};
  setTextFont(font);
  resize(kWidth, kHeight);
  const QRect work = platform::workArea();
  // Centred by integer division: in a work area of 1024 by 768 at the origin the window stands at
  // (285, 249).
  move(work.left() + (work.width() - kWidth) / 2, work.top() + (work.height() - kHeight) / 2);
  // The hook filters keys from here on, before the window is shown; the keyboard grab waits for
  // showEvent.
  hook_ = new TLockKeyHook(*this);

  ImgBack = new platform::ImageBox(this);
  ImgBack->setStretch(true);
  ImgBack->setAlign(platform::TAlign::alClient);
  ImgBack->setPicture(LockScreenDesignBackground(kWidth, kHeight));
  // A frameless window has no title bar to drag, so the picture that fills it serves as the
  // handle.
  drag_.attach(ImgBack);

  ed_PassWord = new TKxButtonEdit(this);
  ed_PassWord->setGeometry(126, 121, 177, 20);
  ed_PassWord->setCaption("解锁密码");
  ed_PassWord->setLabelFont(font);
  ed_PassWord->setTransparent(true);
  ed_PassWord->setPasswordChar(u'*');
  // A longer password of the trader's own still fits: the lock must be able to end.
  const int ownLength = static_cast<int>(QString::fromStdString(platform::Trim(StoredPassword())).size());
  // The limit is fixed when the window is built: a stored password of 7 characters gives 15, one
  // of 20 gives 20.
  ed_PassWord->setMaxLength(std::max(kPasswordMaxLength, ownLength));
  ed_PassWord->setFrameColor(platform::clBlack);
  ed_PassWord->SetGlyph(TKxCustomButtonEdit::MainButton, KeyboardGlyph());
  ed_PassWord->OnButtonClick = [this] { ShowSoftKeyboard(*ed_PassWord, ShellSkin()); };
  connect(ed_PassWord, &QLineEdit::returnPressed, this, [this] { Unlock(); });

  bt_Lock = lockButton(this, 160, "解锁", font);
  bt_Lock->OnClick = [this] { Unlock(); };
  bt_Exit = lockButton(this, 238, "退出系统", font);
  bt_Exit->OnClick = [this] { ExitSystem(); };
  btnSet = lockButton(this, 80, "设置", font);
  btnSet->OnClick = [this] {
    // Makes the dialog stand over this window. THiddenWindows then counts it as the lock's own;
    // without an owner it would be held back until the unlock.
    const platform::NextWindowOver over(*this);
    ShowParamsDialog();
  };

  // Must follow the creation of the edit and buttons: ApplyLook changes them and uses their
  // present colours as its starting values.
  ApplyLook();
  ed_PassWord->setFocus();
}

TfrmLockScreen::~TfrmLockScreen() = default;

void TfrmLockScreen::ApplyLook() {
  std::string resources;
  if (rt::IModuleService* host = ShellHost()) host->GetResourcePath(resources);
  const std::filesystem::path background = std::filesystem::path(resources) / "Login_bk.jpg";
  std::error_code missing;
  // With an empty folder the path would be relative to the working directory, hence the first
  // test. The overload with an error code reports a missing file as false instead of throwing.
  if (!resources.empty() && std::filesystem::is_regular_file(background, missing)) {
    try {
      ImgBack->setPicture(platform::loadImageFile(background.string()));
    } catch (const platform::ImageFileError& error) {
      logError(error.what());  // the design background stays
    }
  }
  if (rt::ISkinService* skin = ShellSkin()) {
    platform::CanvasFont label = ed_PassWord->labelFont();
    label.color = skin->GetColor("login.common.text", label.color);
    ed_PassWord->setLabelFont(label);
    ed_PassWord->setFrameColor(skin->GetColor("login.edit.frame", ed_PassWord->frameColor()));
  }
  const std::filesystem::path buttons = std::filesystem::path(resources) / "Login_Btn.png";
  const bool ownButtons = !resources.empty() && std::filesystem::is_regular_file(buttons, missing);
  // Three cells of 65 by 25, so the strip is 195 by 25 pixels.
  const QImage designButtons = LockButtonDesignStrip(kButtonWidth, kButtonHeight);
  for (TKxPngBtn* button : {bt_Lock, bt_Exit, btnSet}) {
    if (ownButtons) {
      button->LoadImages("", buttons.string(), "");
    } else {
      button->setImages(QImage(), designButtons);
    }
  }
}

bool TfrmLockScreen::keyboardHeld() const { return hook_->keyboardHeld(); }

// A match ends the modal run. A mismatch leaves the result unset, and once the message is
// dismissed the edit is emptied for the next try.
void TfrmLockScreen::Unlock() {
  if (PasswordUnlocks(ed_PassWord->text().toStdString(), StoredPassword())) {
    setModalResult(platform::mrOk);
    return;
  }
  {
    const platform::NextWindowOver over(*this);
    platform::dialogSeam().showMessage(platform::DialogKind::Warning, "<RED>密码不正确</C>请重新输入!", 0);
  }
  ed_PassWord->clear();
  ed_PassWord->setFocus();
}

// Any answer but mrOk returns to the lock window with nothing changed.
void TfrmLockScreen::ExitSystem() {
  const platform::NextWindowOver over(*this);
  if (platform::dialogSeam().showMessage(platform::DialogKind::Question, "确认<RED>退出系统</C>吗?", 0) ==
      platform::mrOk)
    exitProcess_();
}

void TfrmLockScreen::showEvent(QShowEvent* event) {
  platform::Form::showEvent(event);
  // The window goes on screen once this event is over; a window manager may
  // put it there later still, and its activation tries again.
  QMetaObject::invokeMethod(this, [this] { hook_->grabKeyboard(); }, Qt::QueuedConnection);
}

void TfrmLockScreen::hideEvent(QHideEvent* event) {
  // Let go on every hide, so the grab does not outlast the window's time on screen.
  hook_->releaseKeyboard();
  platform::Form::hideEvent(event);
}

void TfrmLockScreen::changeEvent(QEvent* event) {
  platform::Form::changeEvent(event);
  // ActivationChange comes when the window loses activation too, so only the gain leads to another
  // try.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) hook_->grabKeyboard();
}

// An ignored close event leaves the window open and sets no modal result.
void TfrmLockScreen::closeEvent(QCloseEvent* event) { event->ignore(); }

void ShowLockScreen() {
  // Makes a nested call harmless: it would otherwise hide windows and run a second lock window
  // over the first.
  if (ScreenLocked()) return;
  const TScreenLockedScope locked;
  // Shown again however the lock window ends, an error in it included.
  THiddenWindows hidden;
  TfrmLockScreen window;
  // Must come before the run shows the window, or the event filter would take it for a foreign
  // window and hold it back.
  hidden.setLockWindow(&window);
  platform::runModal(window);
}

}  // namespace shell
