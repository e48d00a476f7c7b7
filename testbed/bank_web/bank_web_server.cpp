/*
 * Plays a bank's web server for tests and the demo. The TCP server hands each connection to serve,
 * which reads one request up to the empty line, cuts it into method, path and head, reads on until
 * the announced body is there, records it and answers with a small page. The record is shared
 * between serve and the callers that query it, so one mutex guards it and the queries hand out
 * copies.
 */
#include "testbed/bank_web/bank_web_server.h"

#include <cctype>

namespace testbed {
namespace {

constexpr int kReadTimeoutMs = 5000;
constexpr std::size_t kHeadLimit = 64 * 1024;

std::string lower(std::string text) {
  // tolower is undefined for negative values, which a plain char above 127 may be, hence the cast
  // to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string page(const WebRequest& request) {
  std::string body = "<html><head><meta charset=\"utf-8\"><title>bank page</title></head><body><h3>" + request.method +
                     " " + request.path + "</h3><p>" + std::to_string(request.body.size()) + " bytes of form data</p></body></html>";
  // Content-Length counts the bytes of the finished body, so the body has to be built first.
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

std::string WebRequest::header(const std::string& name) const {
  const std::string wanted = lower(name) + ":";
  // Starting at the first line break skips the request line. The head ends with a line break, so
  // the last round sees an empty line, finds no further break and ends the loop with npos.
  for (std::size_t start = head.find("\r\n"); start != std::string::npos;) {
    start += 2;
    const std::size_t end = head.find("\r\n", start);
    const std::string line = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (lower(line.substr(0, wanted.size())) == wanted) {
      // Only blanks after the colon are skipped; a header with nothing else after it gives the
      // same empty text as an absent one.
      const std::size_t value = line.find_first_not_of(' ', wanted.size());
      return value == std::string::npos ? std::string() : line.substr(value);
    }
    start = end;
  }
  return {};
}

// server_ is the last member, so the mutex and the list exist before a connection can reach serve,
// and they outlive the server on destruction.
BankWebServer::BankWebServer() : server_([this](platform::TcpClient& c) { serve(c); }) {}

BankWebServer::~BankWebServer() { server_.stop(); }

std::string BankWebServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port()) + path;
}

std::vector<WebRequest> BankWebServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<WebRequest> BankWebServer::requestsTo(const std::string& prefix) const {
  std::vector<WebRequest> found;
  // rfind from position 0 can match only at the start, and an empty prefix matches every request.
  for (const WebRequest& request : requests())
    if (request.path.rfind(prefix, 0) == 0) found.push_back(request);
  return found;
}

void BankWebServer::serve(platform::TcpClient& connection) {
  try {
    std::string received;
    std::size_t headEnd;
    char chunk[4096];
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
      // Checked before each read, so at exactly 65536 bytes one more chunk of up to 4096 still
      // comes in. A longer head without an end is dropped with neither record nor answer.
      if (received.size() > kHeadLimit) return;
      received.append(chunk, connection.readSome(chunk, sizeof chunk, kReadTimeoutMs));
    }
    WebRequest request;
    // The 2 keeps the line break of the last header line, which header relies on to find the
    // lines.
    request.head = received.substr(0, headEnd + 2);
    const std::size_t firstBlank = request.head.find(' ');
    const std::size_t secondBlank = request.head.find(' ', firstBlank + 1);
    request.method = request.head.substr(0, firstBlank);
    // For "GET /a?b=1 HTTP/1.1" the blanks are at 3 and 10, so 6 characters from position 4 give
    // "/a?b=1".
    request.path = request.head.substr(firstBlank + 1, secondBlank - firstBlank - 1);
    const std::string length = request.header("Content-Length");
    // A length that is no number makes stoul throw, which ends the connection unrecorded.
    const std::size_t bodyLength = length.empty() ? 0 : std::stoul(length);
    // The last read of the head may already have brought part of the body; the loop below fetches
    // only the rest.
    request.body = received.substr(headEnd + 4);
    while (request.body.size() < bodyLength) {
      request.body.append(chunk, connection.readSome(chunk, sizeof chunk, kReadTimeoutMs));
    }
    {
      // Recorded before the answer goes out, so a client that has its page finds its request in
      // the list. The block frees the lock before the write, which may wait.
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    connection.writeAll(page(request), kReadTimeoutMs);
  } catch (const std::exception&) {
    // A browser may drop a connection it opened ahead; nothing to record.
  }
}

}  // namespace testbed
