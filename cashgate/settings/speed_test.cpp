/*
 * Runs a host check over the server rows and turns its reports into row texts. LoadServers fills
 * the rows, Start gives the rows with an address their keys and starts the check, and its messages
 * come back through handleMessage, which ends the run once every key's answer is shown. rowOfKey_
 * and answerShown_ are both indexed by key minus one, so a key must stay with its row; LoadServers
 * belongs before the first Start.
 */
#include "cashgate/settings/speed_test.h"

#include <algorithm>

#include "cashgate/settings/server_sections.h"
#include "platform/core/format.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"

namespace cashgate {
namespace {

constexpr const char* kNoFigure = "---";

bool answered(const THostInfo& host) { return host.State == hsConnected || host.State == hsTimedOut; }

}  // namespace

// Set once, here: the scan threads of a run read it until the next Start joins them.
SpeedTest::SpeedTest() { check_.NotifyWnd = handle(); }

void SpeedTest::LoadServers(const std::string& prefix) {
  rows_.clear();
  for (const auto& [number, server] : ReadServerList(prefix)) {
    rows_.push_back({std::to_string(number), server.ServerName, server.ServerIP, server.Port});
  }
}

void SpeedTest::Start() {
  if (rows_.empty()) return;
  int32_t key = 0;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (platform::Trim(rows_[row][colIP]).empty()) continue;
    // Only rows with an address count: if the second of three rows has none, rows 0 and 2 get keys
    // 1 and 2, and rowOfKey_ is {0, 2}.
    ++key;
    // On a later Start the keys exist already, so neither a host nor an entry in rowOfKey_ is
    // added twice.
    if (check_.IndexOfKey(key) >= 0) continue;
    const std::string port = platform::Trim(rows_[row][colPort]);
    check_.AddHost(key, rows_[row][colIP], platform::StrToInt(port.empty() ? "0" : port));
    rowOfKey_.push_back(static_cast<int>(row));
  }
  answerShown_.assign(rowOfKey_.size(), false);
  check_.Start(static_cast<uint16_t>(check_.HostCount()), false);
  stopped_ = false;
  // Without a server to test there is nothing to wait for.
  setTesting(check_.HostCount() > 0);
}

void SpeedTest::Stop() {
  check_.Stop();
  stopped_ = true;
  for (int index = 0; index < check_.HostCount(); ++index) {
    const std::optional<THostInfo> host = check_.GetHost(index);
    // A server that connected or timed out before the stop keeps its figures.
    if (host && !answered(*host)) showInterrupted(rowOfKey_[static_cast<std::size_t>(host->Key - 1)]);
  }
  setTesting(false);
}

platform::LResult SpeedTest::handleMessage(uint32_t msg, platform::WParam, platform::LParam lParam) {
  if (msg == WM_HOSTSTATE) {
    // The message brings only the key; the state and figures are fetched now, at delivery.
    const std::optional<THostInfo> host = check_.GetHost(check_.IndexOfKey(static_cast<int32_t>(lParam)));
    if (!host) return 0;
    showHost(*host);
    if (answered(*host)) answerShown_[static_cast<std::size_t>(host->Key - 1)] = true;
    if (testing_ && allAnswered()) setTesting(false);
  } else if (msg == WM_HOSTSTOPPED) {
    stopped_ = false;
    setTesting(false);
  }
  return 0;
}

void SpeedTest::showHost(const THostInfo& host) {
  const int row = rowOfKey_[static_cast<std::size_t>(host.Key - 1)];
  if (stopped_) {
    showInterrupted(row);
    return;
  }
  Row& texts = rows_[static_cast<std::size_t>(row)];
  texts[colAttempts] = std::to_string(host.Attempts);
  // A response of 12 shows as "12 ms", one of 0 as "<1 ms".
  texts[colResponse] = host.Response > 0 ? platform::Format("%d ms", host.Response) : "<1 ms";
  texts[colState] = THostRespondCheck::StateText(host.State);
  if (OnRowChanged) OnRowChanged(row);
}

void SpeedTest::showInterrupted(int row) {
  Row& texts = rows_[static_cast<std::size_t>(row)];
  texts[colAttempts] = kNoFigure;
  texts[colResponse] = kNoFigure;
  texts[colState] = THostRespondCheck::StateText(hsStopped);
  if (OnRowChanged) OnRowChanged(row);
}

void SpeedTest::setTesting(bool testing) {
  testing_ = testing;
  if (OnTestingChanged) OnTestingChanged(testing);
}

bool SpeedTest::allAnswered() const {
  return std::all_of(answerShown_.begin(), answerShown_.end(), [](bool shown) { return shown; });
}

}  // namespace cashgate
