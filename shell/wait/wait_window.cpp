/*
 * Shows one wait window for the whole program, shared by nested callers. Each ShowWaitWindow
 * raises the count, replaces the tip and steps the picture; HideWaitWindow lowers the count or,
 * for all levels, sets it to 0, and at 0 the window is deleted. Between these calls the window
 * exists exactly when the count is above 0, so each show needs its own hide unless all levels are
 * hidden at once.
 */
#include "shell/wait/wait_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <utility>

#include "controls/html_label.h"
#include "controls/panel.h"
#include "platform/gui/work_area.h"
#include "shell/wait/wait_animation.h"

namespace shell {

namespace {

TfrmWait* window = nullptr;
int nesting = 0;

constexpr int kRepaintMs = 10;

}  // namespace

TfrmWait::TfrmWait() : Timer1(platform::createTimer()) {
  setWindowTitle(QStringLiteral("等待窗体"));
  // It takes no focus: the user keeps typing where he was, and it never asks for anything.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(kWidth, kHeight);
  const QRect work = platform::workArea();
  move(work.left() + (work.width() - kWidth) / 2, work.top() + (work.height() - kHeight) / 2);

  RzPanel1 = new TKxPanel(this);
  RzPanel1->setFlated(true);
  RzPanel1->setBorderColor(0xDFCF91);
  RzPanel1->setBorderWidth(5);
  RzPanel1->setRoundStyle(rtTop | rtBottom);
  RzPanel1->setGeometry(rect());

  lb_Tips = new TKxHTMLLabel(RzPanel1);
  lb_Tips->move(64, 28);
  lb_Tips->setTransparent(true);
  lb_Tips->setTextFont({"宋体", 11, 0xA87200, 0});

  ani_Wait = new TWaitAnimation(RzPanel1);
  ani_Wait->move(16, 25);

  Timer1->setInterval(kRepaintMs);
  Timer1->setOnTimeout([this] { repaint(); });
  drag_.attach(RzPanel1);
}

TfrmWait::~TfrmWait() = default;

std::string TfrmWait::tip() const { return lb_Tips->caption(); }

int TfrmWait::animationFrame() const { return ani_Wait->frame(); }

void TfrmWait::closeEvent(QCloseEvent* event) {
  // A close from outside is ignored; only HideWaitWindow sets mayClose_, just before it deletes
  // the window.
  if (mayClose_) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TfrmWait::resizeEvent(QResizeEvent* event) {
  platform::Form::resizeEvent(event);
  RzPanel1->setGeometry(rect());
}

void ShowWaitWindow(const std::string& text, int32_t) {
  if (!window) window = new TfrmWait;
  ++nesting;
  window->mayClose_ = false;
  window->lb_Tips->setCaption(text);
  window->Timer1->start();
  // A nested show finds the window visible and leaves the running animation alone.
  if (!window->isVisible()) {
    window->show();
    window->ani_Wait->play();
  }
  window->lb_Tips->repaint();
  // Stepped by hand, so the picture moves with every call even if the timer gets no turn in a busy
  // loop.
  window->ani_Wait->advance();
  // Painted now: the caller's work may keep the loop busy from here on.
  QCoreApplication::processEvents();
}

void HideWaitWindow(bool all) {
  // Returning before the count is touched keeps an extra hide from taking it below 0.
  if (!window) return;
  nesting = all ? 0 : nesting - 1;
  if (nesting > 0) return;
  window->ani_Wait->stop();
  window->Timer1->stop();
  window->hide();
  window->mayClose_ = true;
  // The pointer is null before the destructor starts, so WaitWindow() does not hand out a window
  // being destroyed.
  delete std::exchange(window, nullptr);
}

TfrmWait* WaitWindow() { return window; }

int WaitNesting() { return nesting; }

}  // namespace shell
