#pragma once
// A resolver that stalls until the test ends, as one whose server stopped
// answering; "market.test" alone resolves, to 127.0.0.1.
#include <future>
#include <memory>
#include <string>

#include "platform/net/net_error.h"
#include "platform/net/resolve.h"

namespace platform::testing {

class StalledResolver {
 public:
  StalledResolver()
      : released_(std::make_shared<std::promise<void>>()),
        scope_([gate = released_->get_future().share()](const std::string& host) -> in_addr {
          if (host == "market.test") return *parseIPv4("127.0.0.1");
          gate.wait();
          throw NetError(NetError::Kind::Resolve, "released");
        }) {}
  ~StalledResolver() { released_->set_value(); }
  StalledResolver(const StalledResolver&) = delete;
  StalledResolver& operator=(const StalledResolver&) = delete;

 private:
  std::shared_ptr<std::promise<void>> released_;
  ScopedNameLookup scope_;
};

}  // namespace platform::testing
