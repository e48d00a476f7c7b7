/*
 * Tries several hosts at once on detached threads and hands back at most one open connection. A
 * link thread runs the connector and reports a connection or an error text into the shared state
 * under its mutex. run() polls that state, chooses by first arrival or by a random draw, then
 * marks the race released. Losers stored by then are shut down by run(); a link that connects
 * later shuts down its own connection.
 */
#include "runtime/network/connect_race.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

#include <unistd.h>

#include "platform/core/clock.h"
#include "platform/core/debug_output.h"

namespace rt {

// The race and its detached link threads share ownership, so a slow link can still report after
// the ConnectRace is gone. The plain members are guarded by m; the atomics let the counters be
// read without it.
struct ConnectRace::Shared {
  std::mutex m;
  std::condition_variable reported;
  int reports = 0;
  bool released = false;  // the race chose; later links close their own
  std::atomic<int> active{0}, failed{0}, firstOrder{-1};
  std::vector<std::unique_ptr<Connection>> connections;  // by race order
  std::vector<std::string> errors;                       // by race order
};

namespace {

void runLink(std::shared_ptr<ConnectRace::Shared> shared, RaceHost host, int order, Connector connector) {
  platform::debugOutput("SYS TLinkThread ThreadID " + std::to_string(::gettid()));
  std::unique_ptr<Connection> connection;
  std::string error;
  // An exception leaving a detached thread would end the program, so failures become a text here.
  try {
    connection = connector(host);
    if (!connection || !connection->connected()) {
      connection.reset();
      error = kLinkFailedText;
    }
  } catch (const ConnectTimedOut&) {
    error = kLinkTimeOutText;
  } catch (...) {
    error = kLinkFailedText;
  }
  {
    std::lock_guard lock(shared->m);
    // run() sets this flag under the same lock, so a connection is either stored for run() to sort
    // out or kept here for the shutdown below.
    if (!shared->released) {
      if (connection) {
        // The first link to connect keeps its place whatever connects later.
        int none = -1;
        shared->firstOrder.compare_exchange_strong(none, order);
        shared->connections[order] = std::move(connection);
        ++shared->active;
      } else {
        shared->errors[order] = error;
        ++shared->failed;
      }
      ++shared->reports;
      shared->reported.notify_all();
    }
  }
  if (connection) connection->shutdown();  // a link of a finished race
}

int clockSeededPick(int count) {
  std::mt19937 generator(platform::tickMs());
  return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

}  // namespace

ConnectRace::ConnectRace(std::vector<RaceHost> hosts, RaceOptions options, Connector connector)
    : hosts_(std::move(hosts)), options_(options), connector_(std::move(connector)),
      shared_(std::make_shared<Shared>()) {
  shared_->connections.resize(hosts_.size());
  shared_->errors.resize(hosts_.size());
}

ConnectRace::~ConnectRace() = default;

int ConnectRace::activeCount() const { return shared_->active.load(); }
int ConnectRace::failedCount() const { return shared_->failed.load(); }
int ConnectRace::firstLinkOrder() const { return shared_->firstOrder.load(); }

RaceResult ConnectRace::run(const RaceHooks& hooks) {
  for (std::size_t order = 0; order < hosts_.size(); ++order)
    std::thread(runLink, shared_, hosts_[order], static_cast<int>(order), connector_).detach();

  const uint32_t start = platform::tickMs();
  bool seenActive = false;
  uint32_t firstSeen = 0;
  int winner = -1;
  int seenReports = 0;
  std::unique_lock lock(shared_->m);
  for (;;) {
    lock.unlock();
    const bool aborted = hooks.abort && hooks.abort();
    lock.lock();
    if (aborted) break;
    const int active = shared_->active.load();
    const int failed = shared_->failed.load();
    if (failed == options_.hostCount) break;
    if (active > 0) {
      if (!seenActive) {
        seenActive = true;
        firstSeen = platform::tickMs();
      }
      if (!options_.randomMode) {
        winner = shared_->firstOrder.load();
        break;
      }
      // With 200 ms the draw waits that long after the poll that first saw a connection, or less
      // once active and failed add up to the host count.
      if (platform::ticksSince(firstSeen) >= options_.randomTimeOutMs || active + failed == options_.hostCount) {
        if (active == 1) {
          winner = shared_->firstOrder.load();
        } else {
          lock.unlock();
          int skip = hooks.pick ? hooks.pick(active) : clockSeededPick(active);
          lock.lock();
          // Counts skip down over filled slots: with connections at 0, 2 and 3 and skip 1, slot 0
          // lowers it to 0, slot 1 is empty and slot 2 wins. Links that connected during the
          // unlocked pick only add slots, so the count still lands on one.
          for (std::size_t order = 0; order < shared_->connections.size(); ++order) {
            if (shared_->connections[order] && skip-- == 0) {
              winner = static_cast<int>(order);
              break;
            }
          }
        }
        break;
      }
    }
    if (platform::ticksSince(start) >= options_.connectTimeOutMs) break;
    if (hooks.betweenPolls) {
      lock.unlock();
      hooks.betweenPolls();
      lock.lock();
    }
    // Comparing counts ends the wait at once for a report made while the lock was released, whose
    // notification nobody was waiting for.
    shared_->reported.wait_for(lock, std::chrono::milliseconds(50), [&] { return shared_->reports != seenReports; });
    seenReports = shared_->reports;
  }

  shared_->released = true;
  RaceResult result;
  std::vector<std::unique_ptr<Connection>> losers;
  for (std::size_t order = 0; order < shared_->connections.size(); ++order) {
    if (static_cast<int>(order) == winner) {
      result.connection = std::move(shared_->connections[order]);
      result.order = winner;
      result.hostIndex = hosts_[order].hostIndex;
    } else if (shared_->connections[order]) {
      losers.push_back(std::move(shared_->connections[order]));
    }
    // Higher orders overwrite lower ones, so this is the text of the failed link last in race
    // order, not last in time.
    if (!shared_->errors[order].empty()) result.linkError = shared_->errors[order];
  }
  lock.unlock();
  // Done after unlocking, so late links need not wait for these shutdowns.
  for (auto& loser : losers) loser->shutdown();
  return result;
}

}  // namespace rt
