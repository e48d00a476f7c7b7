#pragma once
// A bank's web pages on 127.0.0.1: records every request exactly as it
// arrived and answers each with a small page, so tests see the bytes a
// browser sent and the demo has a page to show.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/tcp_server.h"

namespace testbed {

struct WebRequest {
  std::string method;
  std::string path;     // with the query
  std::string head;     // request line and header lines as received, up to the empty line
  std::string body;     // Content-Length bytes after it
  // The value of a header, names compared without letter case; empty when absent.
  std::string header(const std::string& name) const;
};

class BankWebServer {
 public:
  BankWebServer();
  ~BankWebServer();

  uint16_t port() const { return server_.port(); }
  std::string url(const std::string& path) const;
  std::vector<WebRequest> requests() const;
  // Requests whose path starts with the prefix (a browser also asks for its icon).
  std::vector<WebRequest> requestsTo(const std::string& prefix) const;
  void stop() { server_.stop(); }

 private:
  void serve(platform::TcpClient& connection);

  mutable std::mutex mutex_;
  std::vector<WebRequest> requests_;
  platform::TcpServer server_;
};

}  // namespace testbed
