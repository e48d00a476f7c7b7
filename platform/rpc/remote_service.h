#pragma once
// The remote-service component: a message and a channel from which service
// proxies are made by asking for an interface. Proxy classes are registered by
// the interface id they implement.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/rpc/bin_message.h"
#include "platform/rpc/guid.h"
#include "platform/rpc/http_channel.h"

namespace platform::rpc {

// The id of an interface, which declares it as IID in four parts (d1, d2, d3, d4).
template <class Interface>
Guid interfaceId() {
  const auto& iid = Interface::IID;
  return Guid::fromParts(iid.d1, iid.d2, iid.d3, iid.d4);
}

class ProxyRegistry {
 public:
  // Answers the new proxy as a pointer to the registered interface.
  using Factory =
      std::function<std::shared_ptr<void>(std::shared_ptr<BinMessage>, std::shared_ptr<HttpChannel>)>;

  static ProxyRegistry& instance();

  template <class Interface, class Proxy>
  void add() {
    add(interfaceId<Interface>(), [](std::shared_ptr<BinMessage> message, std::shared_ptr<HttpChannel> channel) {
      return std::shared_ptr<void>(std::shared_ptr<Interface>(std::make_shared<Proxy>(message, channel)));
    });
  }
  void add(const Guid& iid, Factory factory);
  void remove(const Guid& iid);
  std::optional<Factory> find(const Guid& iid) const;

 private:
  mutable std::mutex mutex_;
  std::map<Guid, Factory> factories_;
};

class RemoteService {
 public:
  RemoteService(std::shared_ptr<BinMessage> message, std::shared_ptr<HttpChannel> channel,
                std::string serviceName = {})
      : message_(std::move(message)), channel_(std::move(channel)), serviceName_(std::move(serviceName)) {}

  // The component's own service-name setting. Proxies made from it never use
  // it: they get only message and channel, so they send their class's fixed name.
  const std::string& serviceName() const { return serviceName_; }

  // A new proxy of the class registered for the interface, or null when none is.
  template <class Interface>
  std::shared_ptr<Interface> queryInterface() const {
    const auto factory = ProxyRegistry::instance().find(interfaceId<Interface>());
    if (!factory) return nullptr;
    return std::static_pointer_cast<Interface>((*factory)(message_, channel_));
  }

 private:
  std::shared_ptr<BinMessage> message_;
  std::shared_ptr<HttpChannel> channel_;
  std::string serviceName_;
};

}  // namespace platform::rpc
