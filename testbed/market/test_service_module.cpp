/*
 * Gives a connection under test the sizes and packets a test has set, and keeps a history of the
 * states it is told. One mutex guards the settings and the history, so tests may change or wait
 * for them while another thread calls in. Set the login body before the connection asks for its
 * login packet.
 */
#include "testbed/market/test_service_module.h"

#include <algorithm>

#include "runtime/core/socket_packet.h"

namespace testbed {

void TestServiceModule::setRecordSize(uint16_t protocol, int32_t size) {
  std::lock_guard lock(m_);
  recordSizes_[protocol] = size;
}

void TestServiceModule::setLoginBody(std::string body) {
  std::lock_guard lock(m_);
  loginBody_ = std::move(body);
}

int32_t TestServiceModule::GetHeaderSize() { return headerSize_; }

int32_t TestServiceModule::GetRecordSize(int32_t protocol) {
  std::lock_guard lock(m_);
  auto found = recordSizes_.find(protocol);
  // A protocol without a set size gives -1, which keeps it apart from one whose size was set to 0.
  return found == recordSizes_.end() ? -1 : found->second;
}

bool TestServiceModule::BuildLoginPacket(rt::TSocketPacket* packet) {
  std::lock_guard lock(m_);
  // The packet is left untouched in this case.
  if (loginBody_.empty()) return false;
  packet->SetProtocol(kLoginProtocol);
  packet->Write(loginBody_.data(), static_cast<int32_t>(loginBody_.size()));
  return true;
}

void TestServiceModule::BuildKeepOnLinePacket(rt::TSocketPacket* packet) { packet->SetProtocol(kKeepAliveProtocol); }

void TestServiceModule::StateChanged(uint8_t state, const std::string& text) {
  std::lock_guard lock(m_);
  states_.emplace_back(state, text);
  changed_.notify_all();
}

std::vector<std::pair<uint8_t, std::string>> TestServiceModule::states() const {
  std::lock_guard lock(m_);
  return states_;
}

bool TestServiceModule::waitState(uint8_t state, int count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(m_);
  return changed_.wait_for(lock, limit, [&] {
    // Counts over the whole history, so a state told before the call counts too. To wait for a
    // second occurrence, pass a count of 2.
    return std::count_if(states_.begin(), states_.end(), [&](const auto& s) { return s.first == state; }) >= count;
  });
}

}  // namespace testbed
