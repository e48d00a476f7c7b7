/*
 * Lays out a caption and a light for each tray group, then keeps the lights in step with traffic.
 * Notice changes one light as soon as a message arrives, and Refresh, run by the timer, later
 * works out each light afresh from its group's ticks, which is how a lit light goes out again.
 * Build has to come first, since Notice does nothing before it.
 */
#include "shell/main_window/server_lights.h"

#include "platform/core/clock.h"
#include "platform/gui/label.h"
#include "runtime/contract/records.h"

namespace shell {

namespace {
constexpr int kRefreshMs = 100;
}

TLsLight LightFor(uint32_t now, uint32_t lastSend, uint32_t lastRecv) {
  // At now 1000 with a send at 850 and a receive at 700, the ages are 150 and 300, so only the
  // send side is lit. An age of exactly 200 is already dark.
  const bool sent = now - lastSend < kTrafficLitMs, received = now - lastRecv < kTrafficLitMs;
  if (sent && received) return llLocalRemote;
  if (sent) return llLocal;
  if (received) return llRemote;
  return llNone;
}

TServerLights::TServerLights(QWidget& pane) : pane_(pane), timer_(platform::createTimer()) {
  timer_->setInterval(kRefreshMs);
  timer_->setOnTimeout([this] { Refresh(); });
}

void TServerLights::Build(const std::vector<rt::TServerItem*>& groups) {
  int x = 2;
  for (rt::TServerItem* group : groups) {
    if (!group || !group->ShowTray) continue;
    auto* label = new platform::Label(&pane_);
    label->setCaption(group->ShortName);
    label->setTransparent(true);
    const QFontMetrics metrics(label->textFont().toQFont());
    label->resize(metrics.horizontalAdvance(QString::fromStdString(group->ShortName)), label->textFont().lineHeight());
    label->move(x + 2, (pane_.height() - label->height()) / 2 + 1);
    auto* light = new TLmLinkState(&pane_);
    light->setLinked(group->Connected);
    light->move(x + label->width() + 2, (pane_.height() - light->height()) / 2);
    light->setToolTip(QString::fromStdString(group->Name));
    label->show();
    light->show();
    // The group pointer is kept and read on later timer ticks, so the groups must outlive the
    // lights.
    lights_.push_back({group, label, light});
    // From x = 2, a label 20 wide covers 4 to 24 and a light 16 wide covers 24 to 40. The next x
    // is 44.
    x += label->width() + light->width() + 6;
  }
  built_ = true;
}

void TServerLights::Notice(int32_t groupId, intptr_t activity) {
  if (!built_) return;
  for (const TLight& pair : lights_) {
    if (pair.group->ID != groupId) continue;
    const uint32_t now = platform::tickMs();
    switch (activity) {
      case saConnectDone:
        pair.light->setLinked(pair.group->Connected);
        if (pair.group->Connected && OnConnected) OnConnected();
        break;
      case saSent:
        pair.light->setLinked(true);
        // The message itself proves the send, so only the age of the last receive is looked up to
        // choose between one lit side and both.
        pair.light->setLsLight(now - pair.group->LastRecvTime < kTrafficLitMs ? llLocalRemote : llLocal);
        break;
      case saReceived:
        pair.light->setLinked(true);
        pair.light->setLsLight(now - pair.group->LastSendTime < kTrafficLitMs ? llLocalRemote : llRemote);
        break;
      default:
        break;
    }
    // Ends the search at the first group with this ID; the breaks above only leave the switch.
    break;
  }
  if (!timer_->isActive()) timer_->start();
}

void TServerLights::Refresh() {
  const uint32_t now = platform::tickMs();
  for (const TLight& pair : lights_) {
    const TLsLight light = LightFor(now, pair.group->LastSendTime, pair.group->LastRecvTime);
    pair.light->setLsLight(light);
    pair.light->setLinked(light != llNone || pair.group->Connected);
  }
}

}  // namespace shell
