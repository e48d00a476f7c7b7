#pragma once
// What one fund-server exchange may take, however fast, slow or endless the
// server's reply: one time-out for the whole exchange, and bounds on the
// bytes received and the values stored that no real reply reaches. A check
// that fails throws ExchangeLimit with the text the trader reads.
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/net/deadline.h"

namespace cashgate {

class ExchangeLimit : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most one reply may bring, far above what a real one does.
struct ReplyLimits {
  // Bytes received, prefixes included: the biggest real reply, a data packet
  // of 80003 with a table of bank branches, is a few megabytes.
  std::size_t bytes = 64 * 1024 * 1024;
  // Values of the text rows (rows times columns): 100,000 rows of ten columns.
  std::size_t values = 1'000'000;
};

class ExchangeBounds {
 public:
  ExchangeBounds(int timeoutMs, const ReplyLimits& limits);

  // Milliseconds left for the next wait on the socket. Throws once the time
  // is up: a read with none left still takes what is buffered, so a server
  // that keeps sending would otherwise never be cut off.
  int remainingMs() const;
  // Bytes about to be read, before they are kept.
  void addBytes(std::size_t count);
  // Values about to be stored.
  void addValues(std::size_t count);
  // Why the exchange failed, for the trader: a socket time-out is the
  // exchange's time-out, said in its words; other errors say their own.
  std::string reason(const std::exception& error) const;

 private:
  std::string timedOut() const;

  int timeoutMs_;
  ReplyLimits limits_;
  platform::Deadline deadline_;
  std::size_t bytes_ = 0;
  std::size_t values_ = 0;
};

}  // namespace cashgate
