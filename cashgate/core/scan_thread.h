#pragma once
// Tests one host of a check: up to three timed connects through the proxy.
#include <atomic>
#include <cstdint>
#include <thread>

#include "runtime/proxy/proxy_tcp_client.h"
#include "runtime/proxy/socks_param.h"

namespace cashgate {

class THostRespondCheck;

class TScanThread {
 public:
  TScanThread(THostRespondCheck& owner, int32_t key, const rt::TSocksParam& socks, int timeoutMs);
  // Tells the thread to end, cancels its connect and joins it.
  ~TScanThread();
  TScanThread(const TScanThread&) = delete;
  TScanThread& operator=(const TScanThread&) = delete;

  void Start();
  // Ends a pending connect at once; the thread then stops.
  void Terminate();
  bool Finished() const { return finished_.load(); }

 private:
  void Execute();
  bool terminated() const { return terminated_.load(); }

  THostRespondCheck& owner_;
  const int32_t key_;
  const int timeoutMs_;
  // Its own client with its own copy of the settings: no other thread touches either.
  rt::TProxyTCPClient client_;
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace cashgate
