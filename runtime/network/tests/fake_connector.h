#pragma once
// A connector whose hosts connect, fail, time out or wait for a gate, as a
// test decides; it keeps every connection it made so tests can see which
// were closed. Shared with the link threads, which may outlive a test step.
#include <atomic>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/event.h"
#include "runtime/network/connect_race.h"

namespace rt::testing {

// Reads block until the connection is shut down; writes vanish.
class FakeConnection : public Connection {
 public:
  bool connected() const override { return !closed_.isSet(); }
  void readExact(void*, std::size_t) override {
    closed_.wait();
    throw ConnectionLost("closed");
  }
  void writeAll(const void*, std::size_t, int) override {}
  void shutdown() override { closed_.set(); }
  bool closed() const { return closed_.isSet(); }

 private:
  platform::Event closed_{platform::Event::Reset::Manual};
};

// What the race owns; the test keeps the shared fake to see it closed.
class FakeHandle : public Connection {
   public:
  explicit FakeHandle(std::shared_ptr<FakeConnection> fake) : fake_(std::move(fake)) {}
  bool connected() const override { return fake_->connected(); }
  void readExact(void* d, std::size_t n) override { fake_->readExact(d, n); }
  void writeAll(const void* d, std::size_t n, int timeoutMs) override { fake_->writeAll(d, n, timeoutMs); }
  void shutdown() override { fake_->shutdown(); }

   private:
  std::shared_ptr<FakeConnection> fake_;
};

// Each connect takes the next outcome (none left: a failure); every host alike.
class SequenceConnector : public std::enable_shared_from_this<SequenceConnector> {
 public:
  void push(std::initializer_list<bool> connects) {
    std::lock_guard lock(m_);
    outcomes_.insert(outcomes_.end(), connects);
  }
  Connector connector() {
    auto self = shared_from_this();
    return [self](const RaceHost&) -> std::unique_ptr<Connection> {
      std::lock_guard lock(self->m_);
      bool connects = !self->outcomes_.empty() && self->outcomes_.front();
      if (!self->outcomes_.empty()) self->outcomes_.pop_front();
      if (!connects) throw std::runtime_error("refused");
      self->last_ = std::make_shared<FakeConnection>();
      return std::make_unique<FakeHandle>(self->last_);
    };
  }
  // The peer drops the latest connection.
  void loseLast() {
    std::lock_guard lock(m_);
    if (last_) last_->shutdown();
  }

 private:
  std::mutex m_;
  std::deque<bool> outcomes_;
  std::shared_ptr<FakeConnection> last_;
};

enum class LinkOutcome { Connects, Fails, TimesOut, WaitsForGate };

class FakeConnector : public std::enable_shared_from_this<FakeConnector> {
 public:
  void set(int hostIndex, LinkOutcome outcome) { outcomes_[hostIndex] = outcome; }
  // Lets a WaitsForGate host go on; `connect` says whether it then connects.
  void open(int hostIndex, bool connect = true) {
    std::lock_guard lock(m_);
    gateConnects_[hostIndex] = connect;
    gate(hostIndex).set();
  }

  Connector connector() {
    auto self = shared_from_this();
    return [self](const RaceHost& host) { return self->connect(host); };
  }

  // The connection made for a host, or null.
  std::shared_ptr<FakeConnection> made(int hostIndex) {
    std::lock_guard lock(m_);
    auto found = made_.find(hostIndex);
    return found == made_.end() ? nullptr : found->second;
  }

 private:
  platform::Event& gate(int hostIndex) {
    auto& slot = gates_[hostIndex];
    if (!slot) slot = std::make_unique<platform::Event>(platform::Event::Reset::Manual);
    return *slot;
  }

  std::unique_ptr<Connection> connect(const RaceHost& host) {
    LinkOutcome outcome = outcomes_.at(host.hostIndex);
    if (outcome == LinkOutcome::WaitsForGate) {
      platform::Event* event;
      {
        std::lock_guard lock(m_);
        event = &gate(host.hostIndex);
      }
      event->wait();
      std::lock_guard lock(m_);
      outcome = gateConnects_[host.hostIndex] ? LinkOutcome::Connects : LinkOutcome::Fails;
    }
    if (outcome == LinkOutcome::Fails) throw std::runtime_error("refused");
    if (outcome == LinkOutcome::TimesOut) throw ConnectTimedOut("slow");
    auto fake = std::make_shared<FakeConnection>();
    std::lock_guard lock(m_);
    made_[host.hostIndex] = fake;
    return std::make_unique<FakeHandle>(fake);
  }

  std::map<int, LinkOutcome> outcomes_;  // set before the race starts
  std::mutex m_;
  std::map<int, std::unique_ptr<platform::Event>> gates_;
  std::map<int, bool> gateConnects_;
  std::map<int, std::shared_ptr<FakeConnection>> made_;
};

}  // namespace rt::testing
