#pragma once
// The state of the one SendAndWait in progress on a service: which protocol
// it waits for, and whether a cancel, the reply or a disconnection came.
// Dispatch threads offer packets; the waiter takes what came in 50 ms steps.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <chrono>
#include <mutex>

namespace rt {

class TSocketPacket;

class ReplyWait {
 public:
  enum class Outcome { Cancelled, Replied, Disconnected, Pending };

  ~ReplyWait();

  // Starts waiting for `protocol`; clears earlier signals and any reply not taken.
  void begin(uint16_t protocol);
  // Stops waiting and gives back a reply that was not taken.
  void end();

  // Takes the packet as the reply (with its own reference and a pin) when a
  // waiter waits for its protocol and has none yet.
  void offer(TSocketPacket* packet, uint16_t protocol);
  // A packet of the awaited protocol came off the wire: the time-out starts again.
  void touch(uint16_t protocol);
  void cancel();
  void disconnected();

  // Waits up to `ms` for a signal, in the order cancel, reply, disconnection.
  // On Replied, `reply` holds a reference and a pin the caller must give back. The first
  // step after begin() looks for a signal for a short while before it sleeps:
  // a reply on a near server comes sooner than a sleeping thread wakes.
  Outcome waitStep(int ms, TSocketPacket*& reply);
  // Milliseconds since the send or the last packet of the awaited protocol.
  uint32_t idleMs() const;

 private:
  void dropReply();
  void signal();  // under m_: a flag was set
  void spinForSignal();
  bool anyFlag() const { return cancelled_ || reply_ || disconnected_; }

  static constexpr std::chrono::microseconds kSpin{200};

  mutable std::mutex m_;
  std::condition_variable signalled_;
  bool waiting_ = false;
  uint16_t protocol_ = 0;
  bool cancelled_ = false;
  bool disconnected_ = false;
  TSocketPacket* reply_ = nullptr;
  uint32_t since_ = 0;
  std::atomic<bool> flagged_{false};  // anyFlag(), readable without the lock
  bool firstStep_ = false;            // the waiter's thread only
};

}  // namespace rt
