#pragma once
// The connection lights of the status bar: one per server group that shows
// in the tray, each after a label with the group's short name. A screen of a
// light stays lit for 200 ms after a packet went out or came in; without
// traffic the light shows whether the group is connected.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/link_state.h"
#include "platform/gui/timer.h"

namespace platform {
class Label;
}

namespace rt {
struct TServerItem;
}

namespace shell {

// What message 0x500 says happened to a group (its LParam).
enum TServerActivity { saConnectDone = 0, saSent = 1, saReceived = 2 };

inline constexpr uint32_t kTrafficLitMs = 200;

// The light for a group's last send and receive ticks at tick now (32-bit
// differences, so the tick counter may wrap).
TLsLight LightFor(uint32_t now, uint32_t lastSend, uint32_t lastRecv);

class TServerLights {
 public:
  struct TLight {
    rt::TServerItem* group;
    platform::Label* label;
    TLmLinkState* light;
  };

  // The pane the labels and lights go into, in group order.
  explicit TServerLights(QWidget& pane);

  // Adds a label and a light for each group that shows in the tray.
  void Build(const std::vector<rt::TServerItem*>& groups);
  const std::vector<TLight>& lights() const { return lights_; }

  // Message 0x500: the group's light follows at once, and the 100 ms refresh runs from then on.
  void Notice(int32_t groupId, intptr_t activity);
  // One refresh of every light from its group's ticks.
  void Refresh();
  bool refreshing() const { return timer_->isActive(); }

  // A connection attempt ended connected (the status text is cleared then).
  std::function<void()> OnConnected;

 private:
  QWidget& pane_;
  std::vector<TLight> lights_;
  bool built_ = false;
  std::unique_ptr<platform::Timer> timer_;
};

}  // namespace shell
