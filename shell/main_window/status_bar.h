#pragma once
// The main window's status bar, its panes from left to right: the trader and
// settlement date, the status text with the progress bar, the news ticker,
// then at the right the mode button, the clock with the trading state, the
// message indicator and the connection lights.
#include <functional>
#include <string>

#include "platform/gui/control.h"

class TKxHTMLLabel;
class TRzMarqueeStatus;
class TRzStatusPane;

namespace shell {

class TPictureAnimator;
class TProgressGauge;

class TMainStatusBar : public platform::Control {
  Q_OBJECT
 public:
  static constexpr int kHeight = 23;
  static constexpr int kTraderWidth = 240, kErrorWidth = 336, kProgressWidth = 65, kAppModeWidth = 58,
                       kTradeDateWidth = 67, kMessageWidth = 30, kServerStateWidth = 97, kSingleOrderServerStateWidth = 50;

  explicit TMainStatusBar(QWidget* parent = nullptr);

  TRzStatusPane* traderPane() const { return sp_TraderID; }
  TPictureAnimator* traderAnimator() const { return RzAnimator1; }
  TRzStatusPane* errorPane() const { return pl_ErrMsg; }
  TKxHTMLLabel* errorText() const { return lb_ErrMsg; }
  platform::Control* progressArea() const { return pnlBar; }
  TProgressGauge* progress() const { return pb_Progress; }
  TRzMarqueeStatus* news() const { return ms_News; }
  TRzStatusPane* appModePane() const { return pl_AppMode; }
  TRzStatusPane* tradeDatePane() const { return sp_TradeDate; }
  TRzStatusPane* messagePane() const { return pnlMessage; }
  TPictureAnimator* messageAnimator() const { return Animator; }
  TRzStatusPane* serverStatePane() const { return pl_ServerState; }

  // The clock pane widens to its text so the trading state is never cut.
  void setTradeDateText(const std::string& text);
  void setServerStateWidth(int width);
  // The status text: markup, red for an error, else the window-text colour.
  void setStatusText(const std::string& markup, bool isError);
  // Shows the progress area with the bar at position of maximum, or hides it.
  void setProgress(int maximum, int position);
  // Panes shown or hidden, the rest laid out again.
  void layOut();

  std::function<void()> OnTraderClick;
  std::function<void()> OnAppModeClick;
  std::function<void()> OnServerStateDoubleClick;
  std::function<void()> OnMessageClick;
  std::function<void()> OnNewsClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TRzStatusPane* pane(int width, const char* hint = nullptr);

  TRzStatusPane* sp_TraderID;
  TPictureAnimator* RzAnimator1;
  TRzStatusPane* pl_ErrMsg;
  TKxHTMLLabel* lb_ErrMsg;
  platform::Control* pnlBar;
  TProgressGauge* pb_Progress;
  TRzStatusPane* pnlNews;
  TRzMarqueeStatus* ms_News;
  TRzStatusPane* pl_AppMode;
  TRzStatusPane* sp_TradeDate;
  TRzStatusPane* pnlMessage;
  TPictureAnimator* Animator;
  TRzStatusPane* pl_ServerState;
};

}  // namespace shell
