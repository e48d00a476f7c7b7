/*
 * Tests a list of servers in parallel and picks one of the fastest. Start makes one thread for
 * each key from 1 to count; updateHost and claimBest record results, and GetBestHost chooses among
 * them. One lock guards the hosts, the claimed index and the thread list. Start and Stop move the
 * threads out under the lock but join them outside it, because a thread needs the lock to report
 * and would otherwise never finish.
 */
#include "cashgate/core/host_respond_check.h"

#include <algorithm>
#include <random>

#include "cashgate/core/bank_unit.h"
#include "cashgate/core/scan_thread.h"
#include "cashgate/core/time_thread.h"
#include "platform/core/clock.h"

namespace cashgate {

// Keeps the connected hosts whose response is within the tolerance of the fastest. With 30, 45 and
// 60 and a tolerance of 20 the limit is 50, so the first two stay. Hosts with equal times keep
// their list order, and no connected host gives an empty result.
std::vector<int32_t> BestHostCandidates(const std::vector<THostInfo>& hosts, int toleranceMs) {
  std::vector<THostInfo> connected;
  std::copy_if(hosts.begin(), hosts.end(), std::back_inserter(connected),
               [](const THostInfo& h) { return h.State == hsConnected; });
  std::stable_sort(connected.begin(), connected.end(),
                   [](const THostInfo& a, const THostInfo& b) { return a.Response < b.Response; });
  std::vector<int32_t> keys;
  for (const THostInfo& h : connected) {
    if (h.Response <= connected.front().Response + toleranceMs) keys.push_back(h.Key);
  }
  return keys;
}

THostRespondCheck::THostRespondCheck() = default;

THostRespondCheck::~THostRespondCheck() {
  // The timer holds a reference to this object, so it ends before the threads and the members go.
  endTimer();
  Stop();
}

void THostRespondCheck::Clear() {
  std::lock_guard guard(lock_);
  hosts_.clear();
}

bool THostRespondCheck::AddHost(int32_t key, const std::string& host, int32_t port) {
  std::lock_guard guard(lock_);
  // Keys have to be unique, since results are stored and looked up by key. The entry already there
  // stays as it is.
  if (std::any_of(hosts_.begin(), hosts_.end(), [&](const THostInfo& h) { return h.Key == key; })) {
    LastError = "该主机信息已经存在";
    return false;
  }
  hosts_.push_back({key, host, port, hsUntested, 0, 0});
  LastError.clear();
  return true;
}

int THostRespondCheck::IndexOfKey(int32_t key) const {
  std::lock_guard guard(lock_);
  for (std::size_t i = 0; i < hosts_.size(); ++i) {
    if (hosts_[i].Key == key) return static_cast<int>(i);
  }
  return -1;
}

// Returns a copy, so the caller can read it without the lock while tests go on.
std::optional<THostInfo> THostRespondCheck::GetHost(int index) const {
  std::lock_guard guard(lock_);
  if (index < 0 || static_cast<std::size_t>(index) >= hosts_.size()) return std::nullopt;
  return hosts_[static_cast<std::size_t>(index)];
}

int THostRespondCheck::HostCount() const {
  std::lock_guard guard(lock_);
  return static_cast<int>(hosts_.size());
}

void THostRespondCheck::ResetStates() {
  std::lock_guard guard(lock_);
  for (THostInfo& h : hosts_) {
    h.State = hsUntested;
    h.Attempts = 0;
    h.Response = 0;
  }
}

int THostRespondCheck::BestIndex() const {
  std::lock_guard guard(lock_);
  return bestIndex_;
}

bool THostRespondCheck::Start(uint16_t count, bool withTimer) {
  endTimer();
  std::vector<std::unique_ptr<TScanThread>> previous;
  {
    std::lock_guard guard(lock_);
    stopping_ = false;
    previous = std::move(threads_);
    threads_.clear();
  }
  // Old threads are joined before the new run, so none can write into it.
  previous.clear();
  notify(WM_HOSTSTATE, hsStart, 0);
  // Takes the lock itself, so it is called before this function takes it again.
  ResetStates();
  // Copied here so that the threads get their own settings and do not read the shared unit, which
  // belongs to the window thread.
  const rt::TSocksParam socks = bankUnit().SocksParam;
  // Held until all threads are started, so a thread that finishes early waits to report until
  // bestIndex_ is reset and the list complete.
  std::lock_guard guard(lock_);
  bestIndex_ = -1;
  for (int32_t key = 1; key <= count; ++key) {
    // The time-out is turned from seconds into milliseconds: 3 becomes 3000. The timer below gets
    // one more, 4, so it outlasts the tests. Hosts must have been added under the keys 1 to count,
    // as a result for an unknown key is dropped.
    threads_.push_back(std::make_unique<TScanThread>(*this, key, socks, TimeOut * 1000));
  }
  for (auto& thread : threads_) thread->Start();
  if (withTimer) timer_ = std::make_unique<TTimeThread>(*this, TimeOut + 1);
  return true;
}

void THostRespondCheck::Stop() {
  std::vector<std::unique_ptr<TScanThread>> running;
  {
    std::lock_guard guard(lock_);
    // A second call finds the flag set or no threads and returns, so hsStopped is not posted twice
    // for one run.
    if (stopping_ || threads_.empty()) return;
    stopping_ = true;
    running = std::move(threads_);
    threads_.clear();
  }
  // Asked before Terminate, because afterwards a thread ended by this call could not be told from
  // one that had finished its test.
  const bool wasTesting = std::any_of(running.begin(), running.end(), [](const auto& t) { return !t->Finished(); });
  // Joined outside the lock: the threads take it to report.
  for (auto& thread : running) thread->Terminate();
  running.clear();
  if (wasTesting) notify(WM_HOSTSTOPPED, hsStopped, 0);
}

bool THostRespondCheck::Running() {
  std::lock_guard guard(lock_);
  return std::any_of(threads_.begin(), threads_.end(), [](const auto& t) { return !t->Finished(); });
}

std::optional<THostInfo> THostRespondCheck::GetBestHost() const {
  std::lock_guard guard(lock_);
  const std::vector<int32_t> candidates = BestHostCandidates(hosts_, Tolerance);
  // Also protects the range below, where size() - 1 would wrap for an empty list. The choice is
  // random, so repeated calls can return different hosts.
  if (candidates.empty()) return std::nullopt;
  std::mt19937 random(static_cast<uint32_t>(platform::tickMs()));
  const int32_t key = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
  for (const THostInfo& h : hosts_) {
    if (h.Key == key) return h;
  }
  return std::nullopt;
}

std::string THostRespondCheck::StateText(int state) {
  switch (state) {
    case hsStart: return "开始检测";
    case hsUntested: return "该主机未测试";
    case hsTesting: return "正在检测";
    case hsConnected: return "连接成功";
    case hsTimedOut: return "连接超时";
    case hsStopped: return "检测中断";
    case hsDone: return "检测完成";
    default: return "未知状态";
  }
}

std::optional<THostInfo> THostRespondCheck::hostByKey(int32_t key) const {
  std::lock_guard guard(lock_);
  for (const THostInfo& h : hosts_) {
    if (h.Key == key) return h;
  }
  return std::nullopt;
}

void THostRespondCheck::updateHost(int32_t key, int16_t state, int16_t attempts, std::optional<int64_t> response) {
  std::lock_guard guard(lock_);
  for (THostInfo& h : hosts_) {
    if (h.Key != key) continue;
    h.State = state;
    h.Attempts = attempts;
    // Without a response the earlier time is kept; only state and attempts change.
    if (response) h.Response = *response;
  }
}

// The first caller with a listed key wins, and later ones get false. An unknown key leaves the
// index at -1, so another host can still claim it.
bool THostRespondCheck::claimBest(int32_t key) {
  std::lock_guard guard(lock_);
  if (bestIndex_ != -1) return false;
  for (std::size_t i = 0; i < hosts_.size(); ++i) {
    if (hosts_[i].Key == key) bestIndex_ = static_cast<int>(i);
  }
  return bestIndex_ != -1;
}

void THostRespondCheck::notify(uint32_t msg, intptr_t wParam, intptr_t lParam) const {
  if (NotifyWnd) platform::postMessage(NotifyWnd, msg, wParam, lParam);
}

void THostRespondCheck::endTimer() { timer_.reset(); }

}  // namespace cashgate
