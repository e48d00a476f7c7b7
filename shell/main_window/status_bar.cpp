/*
 * Builds the panes of the status bar, places them and turns mouse events into calls of the On...
 * handlers. Setters that change a width or the status text end in layOut, which positions
 * everything from the current pane widths, so a width change takes effect only once layOut has
 * run. The bar is the event filter of its panes and of the child controls that cover them, so
 * eventFilter is the one place where clicks are told apart.
 */
#include "shell/main_window/status_bar.h"

#include <QMouseEvent>

#include "controls/html_label.h"
#include "controls/marquee_status.h"
#include "controls/status_pane.h"
#include "shell/main_window/picture_animator.h"
#include "shell/main_window/progress_gauge.h"
#include "shell/main_window/status_pictures.h"

namespace shell {

namespace {
constexpr int kIcon = 16;
}

TMainStatusBar::TMainStatusBar(QWidget* parent) : platform::Control(parent) {
  resize(800, kHeight);
  setAlign(platform::TAlign::alBottom);

  sp_TraderID = pane(kTraderWidth, "双击查看交易商信息");
  sp_TraderID->setCursor(Qt::PointingHandCursor);
  RzAnimator1 = new TPictureAnimator(TraderPictures(), 1000, sp_TraderID);
  RzAnimator1->setRunning(true);
  // The picture lies on top of the pane and gets the mouse events over its own area, so it needs
  // the filter as well as the pane.
  RzAnimator1->installEventFilter(this);

  pl_ErrMsg = pane(kErrorWidth);
  lb_ErrMsg = new TKxHTMLLabel(pl_ErrMsg);
  lb_ErrMsg->setTransparent(true);
  pnlBar = new platform::Control(pl_ErrMsg);
  pnlBar->setParentColor(true);
  pb_Progress = new TProgressGauge(pnlBar);
  pnlBar->hide();

  // Width 0 is only a start value: layOut gives this pane whatever is left between the two groups.
  pnlNews = pane(0);
  ms_News = new TRzMarqueeStatus(pnlNews);
  ms_News->setFrameStyle(fsNone);
  ms_News->setCursor(Qt::PointingHandCursor);
  ms_News->setBlinkColor(platform::clRed);
  ms_News->setBlinkIntervalOn(100);
  ms_News->setBlinkIntervalOff(1000);
  ms_News->setScrollDelay(30);
  ms_News->installEventFilter(this);

  pl_AppMode = pane(kAppModeWidth);
  pl_AppMode->setAlignment(platform::TAlignment::taCenter);
  pl_AppMode->setCursor(Qt::PointingHandCursor);
  sp_TradeDate = pane(kTradeDateWidth);
  sp_TradeDate->setAlignment(platform::TAlignment::taCenter);
  pnlMessage = pane(kMessageWidth, "双击查看消息");
  Animator = new TPictureAnimator(MessagePictures(), 200, pnlMessage);
  Animator->installEventFilter(this);
  pl_ServerState = pane(kServerStateWidth);
  // Has to come last, because layOut uses all the panes and child controls created above.
  layOut();
}

TRzStatusPane* TMainStatusBar::pane(int width, const char* hint) {
  auto* made = new TRzStatusPane(this);
  made->resize(width, kHeight);
  if (hint) made->setToolTip(QString::fromUtf8(hint));
  made->installEventFilter(this);
  return made;
}

void TMainStatusBar::setTradeDateText(const std::string& text) {
  if (text == sp_TradeDate->caption()) return;
  sp_TradeDate->setCaption(text);
  // A text 80 pixels wide needs 88, so the pane grows from 67 to 88 and the mode button moves 21
  // pixels left. A text of 50 needs 58 and the pane stays at, or returns to, 67.
  const int needed = QFontMetrics(sp_TradeDate->textFont().toQFont()).horizontalAdvance(QString::fromStdString(text)) + 8;
  sp_TradeDate->resize(std::max(kTradeDateWidth, needed), sp_TradeDate->height());
  layOut();
}

void TMainStatusBar::setServerStateWidth(int width) {
  pl_ServerState->resize(width, pl_ServerState->height());
  layOut();
}

void TMainStatusBar::setStatusText(const std::string& markup, bool isError) {
  platform::CanvasFont font = lb_ErrMsg->textFont();
  font.color = isError ? platform::clRed : platform::clWindowText;
  lb_ErrMsg->setTextFont(font);
  lb_ErrMsg->setCaption(markup);
  // The new text may have another size, so the label is centred and capped to the free width
  // again.
  layOut();
}

void TMainStatusBar::setProgress(int maximum, int position) {
  // A position of 0 or less hides the whole area, whatever the maximum.
  pnlBar->setVisible(position > 0);
  pb_Progress->setRange(maximum, position);
}

void TMainStatusBar::layOut() {
  const int h = height();
  int left = 0, right = width();
  auto place = [h](QWidget* pane, int x) { pane->setGeometry(x, 0, pane->width(), h); };
  for (TRzStatusPane* fromLeft : {sp_TraderID, pl_ErrMsg}) {
    if (fromLeft->isHidden()) continue;
    place(fromLeft, left);
    left += fromLeft->width();
  }
  // Listed from the right edge inwards, so the first pane ends up outermost and a hidden one
  // leaves no gap.
  for (TRzStatusPane* fromRight : {pl_ServerState, pnlMessage, sp_TradeDate, pl_AppMode}) {
    // In Qt, isHidden is true only for a widget that was itself hidden, so the panes still count
    // while the bar has not been shown yet.
    if (fromRight->isHidden()) continue;
    right -= fromRight->width();
    place(fromRight, right);
  }
  // With the default widths the left group ends at 240 + 336 = 576. In a bar 1000 wide the right
  // group starts at 1000 - 252 = 748, leaving 172 for the news. At 800 it would start at 548, and
  // max keeps the width at 0 instead of -28.
  pnlNews->setGeometry(left, 0, std::max(0, right - left), h);
  ms_News->setGeometry(1, 1, std::max(0, pnlNews->width() - 2), std::max(0, h - 2));

  RzAnimator1->setGeometry(sp_TraderID->width() - kIcon - 3, (h - kIcon) / 2, kIcon, kIcon);
  Animator->setGeometry((pnlMessage->width() - kIcon) / 2, (h - kIcon) / 2, kIcon, kIcon);
  pnlBar->setGeometry(pl_ErrMsg->width() - kProgressWidth - 2, 3, kProgressWidth, h - 6);
  pb_Progress->setGeometry(0, 0, kProgressWidth, h - 6);
  // In an error pane 336 wide the progress area starts at 269, so the text must end by 267;
  // without it the text may run to 334.
  const int textRight = pnlBar->isVisible() ? pnlBar->x() - 2 : pl_ErrMsg->width() - 2;
  lb_ErrMsg->move(3, (h - lb_ErrMsg->height()) / 2);
  lb_ErrMsg->resize(std::min(lb_ErrMsg->width(), textRight - 3), lb_ErrMsg->height());
}

void TMainStatusBar::resizeEvent(QResizeEvent* event) {
  platform::Control::resizeEvent(event);
  layOut();
}

bool TMainStatusBar::eventFilter(QObject* watched, QEvent* event) {
  const auto run = [](const std::function<void()>& handler) {
    if (handler) handler();
  };
  // The type is tested first because the cast to QMouseEvent is valid only for a mouse event.
  const bool released = event->type() == QEvent::MouseButtonRelease &&
                        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
  if ((watched == sp_TraderID || watched == RzAnimator1) && (released || doubleClick)) run(OnTraderClick);
  else if (watched == pl_AppMode && released) run(OnAppModeClick);
  else if (watched == pl_ServerState && doubleClick) run(OnServerStateDoubleClick);
  else if (watched == Animator && released) run(OnMessageClick);
  else if (watched == ms_News && released) run(OnNewsClick);
  // The event is not swallowed here: the base class decides, so the clicked control can still
  // handle it.
  return platform::Control::eventFilter(watched, event);
}

}  // namespace shell
