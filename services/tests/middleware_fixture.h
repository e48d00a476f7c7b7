#pragma once
// A test middleware and one message and channel to it, from which proxies are
// made the way the plug-in makes them: by asking a remote-service component.
#include <gtest/gtest.h>

#include <memory>

#include "platform/rpc/bin_message.h"
#include "platform/rpc/guid.h"
#include "platform/rpc/http_channel.h"
#include "platform/rpc/remote_service.h"
#include "testbed/middleware/middleware_server.h"

namespace services_test {

inline const platform::rpc::Guid kClientId =
    *platform::rpc::Guid::fromText("{00112233-4455-6677-8899-AABBCCDDEEFF}");

class MiddlewareFixture : public ::testing::Test {
 protected:
  MiddlewareFixture()
      : message(std::make_shared<platform::rpc::BinMessage>(kClientId)),
        channel(std::make_shared<platform::rpc::HttpChannel>(server.url())),
        component(message, channel) {}

  template <class Interface>
  std::shared_ptr<Interface> proxy() {
    auto made = component.queryInterface<Interface>();
    EXPECT_TRUE(made);
    return made;
  }
  std::string lastRequest() const {
    const auto received = server.received();
    return received.empty() ? std::string() : received.back().raw;
  }

  testbed::MiddlewareServer server;
  std::shared_ptr<platform::rpc::BinMessage> message;
  std::shared_ptr<platform::rpc::HttpChannel> channel;
  platform::rpc::RemoteService component;
};

}  // namespace services_test
