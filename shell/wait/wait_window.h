#pragma once
// The one wait window of the host: a small always-on-top box in the middle of
// the work area with a running picture and a tip in colour-tag markup. Shows
// nest: each show is matched by a hide, and the window goes with the last one
// (or with a hide of all). The user cannot close it, only move it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gui/drag_to_move.h"
#include "platform/gui/form.h"
#include "platform/gui/timer.h"

class TKxHTMLLabel;
class TKxPanel;

namespace shell {

class TWaitAnimation;

class TfrmWait : public platform::Form {
  Q_OBJECT
 public:
  static constexpr int kWidth = 352, kHeight = 71;

  TfrmWait();
  ~TfrmWait() override;

  std::string tip() const;
  int animationFrame() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend void ShowWaitWindow(const std::string& text, int32_t interval);
  friend void HideWaitWindow(bool all);

  bool mayClose_ = false;
  TKxPanel* RzPanel1;
  TKxHTMLLabel* lb_Tips;
  TWaitAnimation* ani_Wait;
  std::unique_ptr<platform::Timer> Timer1;
  platform::DragToMove drag_;
};

// Shows the window with this tip, or changes the tip of the one on screen,
// and counts one level. interval is accepted for callers that pass one; it
// changes nothing.
void ShowWaitWindow(const std::string& text, int32_t interval);
// Ends one level, or all of them; the window goes at level 0.
void HideWaitWindow(bool all);

// The window on screen and the nesting level, for those who must know.
TfrmWait* WaitWindow();
int WaitNesting();

}  // namespace shell
