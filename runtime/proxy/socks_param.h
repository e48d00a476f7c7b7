#pragma once
// Proxy settings of one client. Every client keeps its own copy, so no thread
// ever reads a record that another thread is writing.
#include <cstdint>
#include <string>

namespace rt {

struct TSocksParam {
  enum Type : uint8_t { Socks4 = 0, Socks4A = 1, Socks5 = 2, HttpConnect = 3 };

  bool UseSocks = false;
  uint8_t SocksType = Socks5;
  std::string SocksHost = "127.0.0.1";
  int32_t SocksPort = 1080;
  bool SocksAuth = false;
  std::string SocksUsername;
  std::string SocksPassword;

  bool operator==(const TSocksParam&) const = default;
};

}  // namespace rt
