/*
 * Asks for user and password in a modal box built in code. AskCredentials creates the form on the
 * stack, lets the skin recolour it if there is one, runs it until a button ends it, and reads the
 * edits while the form still exists. The reason of the last failure appears in red above the
 * fields.
 */
#include "testbed/corebay/login_dialog.h"

#include "controls/bit_btn.h"
#include "controls/container.h"
#include "controls/html_label.h"
#include "controls/kx_edit.h"
#include "controls/panel.h"
#include "platform/gui/form.h"
#include "platform/gui/modal_run.h"
#include "runtime/contract/skin_service.h"

namespace corebay {

namespace {

class LoginForm final : public platform::Form {
 public:
  LoginForm(const std::string& title, const std::string& user, const std::string& refusal) {
    setWindowTitle(QString::fromStdString(title + " - 登录"));
    // Without a window frame there is no system title bar, so the heading panel below repeats the
    // title.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(320, 190);
    frame = new TKxContainer(this);
    frame->setFrameWidth(2);
    frame->setColor(platform::clGray);
    // rect() already has the size set above, so the frame fills the whole form.
    frame->setGeometry(rect());
    heading = new TKxPanel(frame);
    heading->resize(320, 24);
    heading->setAlign(platform::TAlign::alTop);
    heading->setVisualStyle(vsGradient);
    heading->setGradientColorStop(0xC1C1C1);
    heading->setAlignment(platform::TAlignment::taLeftJustify);
    heading->setCaption("  " + title + " - 登录");
    body = new TKxPanel(frame);
    body->setAlign(platform::TAlign::alClient);
    body->setFlated(true);
    body->setColor(0xF7F7F7);

    reason = new TKxHTMLLabel(body);
    reason->setTransparent(true);
    reason->setTextFont({"宋体", 9, platform::clRed, 0});
    reason->move(20, 10);
    reason->setCaption(refusal);
    // On a first try there is no refusal, and the label stays hidden.
    reason->setVisible(!refusal.empty());

    userEdit = new TKxEdit(body);
    userEdit->setCaption("交易员:");
    userEdit->setGeometry(90, 38, 180, 22);
    userEdit->setText(QString::fromStdString(user));
    passwordEdit = new TKxEdit(body);
    passwordEdit->setCaption("密码:");
    passwordEdit->setGeometry(90, 72, 180, 22);
    passwordEdit->setEchoMode(QLineEdit::Password);

    ok = new TKxBitBtn(body);
    ok->setCaption("登录");
    ok->setDefault(true);
    // The modal result is what runModal hands back to AskCredentials, so the buttons need no
    // handlers.
    ok->setModalResult(platform::mrOk);
    ok->setGeometry(90, 116, 80, 25);
    cancel = new TKxBitBtn(body);
    cancel->setCaption("取消");
    cancel->setCancel(true);
    cancel->setModalResult(platform::mrCancel);
    // The right edge is 190 + 80 = 270, the same as that of the edits at 90 + 180.
    cancel->setGeometry(190, 116, 80, 25);
    (user.empty() ? userEdit : passwordEdit)->setFocus();
  }

  void skin(rt::ISkinService& skin) {
    frame->setColor(skin.GetColor("dialog.frame", frame->color()));
    body->setColor(skin.GetColor("dialog.panel.msg", body->color()));
    skin.ApplySkin(this, -1);
  }

  // Plain pointers: each control has a Qt parent that deletes it, down from the form itself.
  TKxContainer* frame;
  TKxPanel* heading;
  TKxPanel* body;
  TKxHTMLLabel* reason;
  TKxEdit* userEdit;
  TKxEdit* passwordEdit;
  TKxBitBtn* ok;
  TKxBitBtn* cancel;
};

}  // namespace

std::optional<TCredentials> AskCredentials(const std::string& title, const std::string& user,
                                           const std::string& refusal, rt::ISkinService* skin) {
  LoginForm form(title, user, refusal);
  if (skin) form.skin(*skin);
  // Any result other than mrOk counts as Cancel, and what was typed is dropped.
  if (platform::runModal(form) != platform::mrOk) return std::nullopt;
  // Blanks around the user name are cut, but the password is passed on as typed, since blanks may
  // belong to it.
  return TCredentials{form.userEdit->text().trimmed().toStdString(), form.passwordEdit->text().toStdString()};
}

}  // namespace corebay
