/*
 * Runs the timed connects to one host on its own thread and reports each step to the owning check.
 * Execute copies the host record, then tries up to three times and stops at the first success.
 * Terminate comes from another thread, so the loop tests its flag again after every connect. The
 * owner must outlive the thread, which the destructor joins.
 */
#include "cashgate/core/scan_thread.h"

#include "cashgate/core/host_respond_check.h"
#include "platform/core/clock.h"

namespace cashgate {

TScanThread::TScanThread(THostRespondCheck& owner, int32_t key, const rt::TSocksParam& socks, int timeoutMs)
    : owner_(owner), key_(key), timeoutMs_(timeoutMs), client_(socks) {}

TScanThread::~TScanThread() {
  Terminate();
  if (thread_.joinable()) thread_.join();
}

void TScanThread::Start() { thread_ = std::thread([this] { Execute(); }); }

void TScanThread::Terminate() {
  // The flag is set before the cancel, so a connect broken off by it is not reported as a
  // time-out.
  terminated_.store(true);
  client_.Cancel();
  client_.Disconnect();
}

void TScanThread::Execute() {
  const std::optional<THostInfo> host = owner_.hostByKey(key_);
  for (int16_t attempt = 1; host && attempt <= 3 && !terminated(); ++attempt) {
    owner_.updateHost(key_, hsTesting, attempt, std::nullopt);
    owner_.notify(WM_HOSTSTATE, hsTesting, key_);
    client_.Disconnect();
    const uint32_t start = platform::tickMs();
    bool connected = false;
    try {
      if (host->Port < 0 || host->Port > 65535) throw std::out_of_range("port " + std::to_string(host->Port));
      client_.Connect(host->Host, static_cast<uint16_t>(host->Port), timeoutMs_);
      connected = client_.Connected();
    } catch (const std::exception&) {
      if (terminated()) break;
      owner_.notify(WM_HOSTSTATE, hsTimedOut, key_);
    }
    if (terminated()) break;
    const int64_t elapsed = platform::ticksSince(start);
    if (!connected) {
      if (attempt < 3) {
        owner_.updateHost(key_, hsUntested, attempt, std::nullopt);
      } else {
        owner_.updateHost(key_, hsTimedOut, attempt, elapsed);
        owner_.notify(WM_HOSTSTATE, hsTimedOut, key_);
      }
      continue;
    }
    owner_.updateHost(key_, hsConnected, attempt, elapsed);
    owner_.notify(WM_HOSTSTATE, hsConnected, key_);
    // Only the first host to connect gets true, so WM_HOSTFIRST is posted once per run.
    if (owner_.claimBest(key_)) owner_.notify(WM_HOSTFIRST, 0, 0);
    break;
  }
  client_.Disconnect();
  finished_.store(true);
}

}  // namespace cashgate
