#pragma once
// The connection-status window: once a second, the state and counters of the
// network services of the known server groups, one row each.
#include <memory>

#include "shell/forms/module_form_base.h"

class QTableWidget;

namespace platform {
class Timer;
}

namespace rt {
class TNetworkService;
}

namespace shell {

class TfrmSocketInfo : public Tfrm_ModuleFormBase {
  Q_OBJECT
 public:
  QTableWidget* list() const { return lv_Socket; }
  // One refresh of the rows (the timer's work).
  void TimerTimer();

 protected:
  friend class Tfrm_ModuleFormBase;
  explicit TfrmSocketInfo(rt::TNetworkService& network);
  ~TfrmSocketInfo() override;
  // The list keeps filling the client panel.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  rt::TNetworkService& network_;
  QTableWidget* lv_Socket;
  std::unique_ptr<platform::Timer> timer_;
};

}  // namespace shell
