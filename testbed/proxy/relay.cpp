/*
 * Runs one pump per direction, one of them on the caller's thread; the first to end closes both
 * connections so that the other ends too and join returns.
 */
#include "testbed/proxy/relay.h"

#include <thread>

namespace testbed {
namespace {

void pump(platform::TcpClient& from, platform::TcpClient& to) {
  char buffer[4096];
  try {
    for (;;) {
      size_t got = from.readSome(buffer, sizeof buffer, -1);
      to.writeAll(buffer, got, 5000);
    }
  } catch (const std::exception&) {
    // Either side ended: the relay is over.
  }
  from.close();
  to.close();
}

}  // namespace

void relay(platform::TcpClient& a, platform::TcpClient& b) {
  std::thread back([&] { pump(b, a); });
  pump(a, b);
  back.join();
}

}  // namespace testbed
