#pragma once
// IPv4 name resolution for the client and the SOCKS 4 handshake. A name is
// looked up by the lookup in force: the system's resolver, or a test's.
#include <netinet/in.h>

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The address of a dotted IPv4 literal, or nothing when the text is not one.
std::optional<in_addr> parseIPv4(const std::string& text);
// The first IPv4 address of host (a literal or a name), blocking for as long
// as the system's resolver takes; throws NetError Resolve.
in_addr resolveIPv4(const std::string& host);

// Turns a name into an address, blocking; throws NetError Resolve.
using NameLookup = std::function<in_addr(const std::string& host)>;
// The lookup in force (resolveIPv4 unless a test put in another).
NameLookup nameLookup();

// Puts a lookup in force for its lifetime, as a test's stalled resolver.
class ScopedNameLookup {
 public:
  explicit ScopedNameLookup(NameLookup lookup);
  ~ScopedNameLookup();
  ScopedNameLookup(const ScopedNameLookup&) = delete;
  ScopedNameLookup& operator=(const ScopedNameLookup&) = delete;

 private:
  NameLookup previous_;
};

}  // namespace platform
