#pragma once
// Copies bytes both ways between two connections until either side ends,
// then closes both.
#include "platform/net/tcp_client.h"

namespace testbed {

void relay(platform::TcpClient& a, platform::TcpClient& b);

}  // namespace testbed
