#pragma once
// The connect race: one short-lived link thread per host tries to connect;
// the first to connect wins, or in random mode a random one among those that
// connected. The group's service and the host probe each run their own race.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/network/connection.h"

namespace rt {

// One host taking part: where its link connects and how long it may try.
struct RaceHost {
  int hostIndex = 0;  // index in the group's host list
  std::string address;
  int port = 0;
  uint32_t connectTimeOutMs = 15000;
};

// Opens a connection on a link thread; throws ConnectTimedOut or any other
// error on failure. Must be safe to call from several threads at once.
using Connector = std::function<std::unique_ptr<Connection>(const RaceHost&)>;

struct RaceOptions {
  uint32_t connectTimeOutMs = 15000;
  bool randomMode = false;
  uint32_t randomTimeOutMs = 200;
  int hostCount = 0;  // all hosts of the group, raced or not
};

struct RaceHooks {
  std::function<bool()> abort;         // true ends the race at once, no winner
  std::function<void()> betweenPolls;  // e.g. let the main loop work
  std::function<int(int count)> pick;  // 0 .. count-1; a clock-seeded generator when empty
};

struct RaceResult {
  std::unique_ptr<Connection> connection;  // the winner's, or none
  int hostIndex = -1;
  int order = -1;         // the winner's position in the race
  std::string linkError;  // the last link's error text when there is no winner
};

class ConnectRace {
 public:
  ConnectRace(std::vector<RaceHost> hosts, RaceOptions options, Connector connector);
  ~ConnectRace();
  ConnectRace(const ConnectRace&) = delete;
  ConnectRace& operator=(const ConnectRace&) = delete;

  // Starts the links, polls every 50 ms (or sooner when a link reports) until a
  // winner is chosen, all hosts failed, the time-out passed or abort() says so.
  // Every connection but the winner's is closed; links that report later close
  // their own. Runs once.
  RaceResult run(const RaceHooks& hooks = {});

  // The counters so far, for mirroring into the group's record.
  int activeCount() const;
  int failedCount() const;
  int firstLinkOrder() const;

  struct Shared;

 private:
  std::vector<RaceHost> hosts_;
  RaceOptions options_;
  Connector connector_;
  std::shared_ptr<Shared> shared_;
};

// Error texts a link reports.
inline constexpr const char* kLinkTimeOutText = "连接超时";
inline constexpr const char* kLinkFailedText = "无法与服务器建立连接";

}  // namespace rt
