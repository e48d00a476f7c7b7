#include "runtime/network/reply_wait.h"

#include <chrono>
#include <thread>

#include "platform/core/clock.h"
#include "runtime/core/socket_packet.h"

namespace rt {

ReplyWait::~ReplyWait() { dropReply(); }

void ReplyWait::dropReply() {
  std::lock_guard lock(m_);
  if (reply_) {
    reply_->Unpin();
    reply_->Release();
  }
  reply_ = nullptr;
}

void ReplyWait::begin(uint16_t protocol) {
  dropReply();
  std::lock_guard lock(m_);
  waiting_ = true;
  protocol_ = protocol;
  cancelled_ = false;
  disconnected_ = false;
  since_ = platform::tickMs();
  flagged_ = false;
  firstStep_ = true;
}

void ReplyWait::end() {
  {
    std::lock_guard lock(m_);
    waiting_ = false;
  }
  dropReply();
}

// Signals are given after the lock is let go, so the woken waiter does not
// block again at once on the mutex (the round trip pays one wake-up, not two).
void ReplyWait::offer(TSocketPacket* packet, uint16_t protocol) {
  {
    std::lock_guard lock(m_);
    if (!waiting_ || reply_ || protocol != protocol_) return;
    packet->AddRef();
    packet->Pin();
    reply_ = packet;
    waiting_ = false;  // later packets of the protocol are not the reply
    signal();
  }
  signalled_.notify_all();
}

void ReplyWait::touch(uint16_t protocol) {
  std::lock_guard lock(m_);
  if (waiting_ && protocol == protocol_) since_ = platform::tickMs();
}

void ReplyWait::cancel() {
  {
    std::lock_guard lock(m_);
    cancelled_ = true;
    signal();
  }
  signalled_.notify_all();
}

void ReplyWait::disconnected() {
  {
    std::lock_guard lock(m_);
    disconnected_ = true;
    signal();
  }
  signalled_.notify_all();
}

void ReplyWait::signal() { flagged_.store(true, std::memory_order_release); }

// Yields rather than burns: on a busy machine the service thread that brings
// the reply may need this core.
void ReplyWait::spinForSignal() {
  const auto until = std::chrono::steady_clock::now() + kSpin;
  while (!flagged_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until)
    std::this_thread::yield();
}

ReplyWait::Outcome ReplyWait::waitStep(int ms, TSocketPacket*& reply) {
  if (firstStep_) {
    firstStep_ = false;
    spinForSignal();
  }
  std::unique_lock lock(m_);
  signalled_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return anyFlag(); });
  Outcome outcome = Outcome::Pending;
  if (cancelled_) {
    cancelled_ = false;
    outcome = Outcome::Cancelled;
  } else if (reply_) {
    reply = reply_;
    reply_ = nullptr;
    outcome = Outcome::Replied;
  } else if (disconnected_) {
    disconnected_ = false;
    outcome = Outcome::Disconnected;
  }
  flagged_ = anyFlag();
  return outcome;
}

uint32_t ReplyWait::idleMs() const {
  std::lock_guard lock(m_);
  return platform::tickMs() - since_;
}

}  // namespace rt
