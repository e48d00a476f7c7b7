#pragma once
// Tests every configured fund server at once before the login: one scan
// thread per host connects up to three times (through the library's proxy
// settings) and measures how long the connect took. The window is told by
// posted messages; the login takes a random host among the fastest.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/window_handle.h"
#include "runtime/proxy/socks_param.h"

namespace cashgate {

class TScanThread;
class TTimeThread;

// Posted to NotifyWnd. WParam of the state message is the state number
// (StateText gives its text), LParam the host's key (0 for the start).
constexpr uint32_t WM_HOSTSTATE = 0x400 + 300;
constexpr uint32_t WM_HOSTFIRST = 0x400 + 200;
constexpr uint32_t WM_HOSTSTOPPED = 0x400 + 100;

enum HostState : int16_t { hsStart = 0, hsUntested = 1, hsTesting = 2, hsConnected = 3, hsTimedOut = 5,
                           hsStopped = 6, hsDone = 7 };

struct THostInfo {
  int32_t Key = 0;
  std::string Host;
  int32_t Port = 0;
  int16_t State = hsUntested;
  int16_t Attempts = 0;
  int64_t Response = 0;  // ms from the start of the last connect attempt to its end
};

// Keys of the connected hosts whose Response is within tolerance of the fastest.
std::vector<int32_t> BestHostCandidates(const std::vector<THostInfo>& hosts, int toleranceMs);

class THostRespondCheck {
 public:
  THostRespondCheck();
  // Stops a running check and joins every thread.
  ~THostRespondCheck();
  THostRespondCheck(const THostRespondCheck&) = delete;
  THostRespondCheck& operator=(const THostRespondCheck&) = delete;

  std::string LastError;
  platform::WindowHandle NotifyWnd = 0;
  int TimeOut = 2;  // seconds per connect attempt
  int Tolerance = 50;

  void Clear();
  bool AddHost(int32_t key, const std::string& host, int32_t port);
  int IndexOfKey(int32_t key) const;
  // A copy of the record; none for an index outside the list.
  std::optional<THostInfo> GetHost(int index) const;
  int HostCount() const;
  void ResetStates();
  int BestIndex() const;

  // A new run with scan threads for keys 1..count; ends the previous run first.
  bool Start(uint16_t count, bool withTimer);
  // Ends the run: cancels the scan threads' own connects and joins them.
  // Safe from any thread and at any time, also while threads finish.
  void Stop();
  // True while a scan thread is still testing.
  bool Running();
  std::optional<THostInfo> GetBestHost() const;
  static std::string StateText(int state);

 private:
  friend class TScanThread;

  // Scan threads report through these; they take the lock.
  std::optional<THostInfo> hostByKey(int32_t key) const;
  void updateHost(int32_t key, int16_t state, int16_t attempts, std::optional<int64_t> response);
  // True for the first host of the run that connects.
  bool claimBest(int32_t key);
  void notify(uint32_t msg, intptr_t wParam, intptr_t lParam) const;
  void endTimer();

  mutable std::mutex lock_;
  std::vector<THostInfo> hosts_;
  std::vector<std::unique_ptr<TScanThread>> threads_;
  std::unique_ptr<TTimeThread> timer_;  // touched only by Start, the destructor and endTimer
  int bestIndex_ = -1;
  bool stopping_ = false;
};

}  // namespace cashgate
