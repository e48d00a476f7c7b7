/*
 * Turns host text into an IPv4 address, taking a dotted literal as it is and asking getaddrinfo
 * for a name. Callers get the lookup in force as a copy and run it without the mutex, so a slow
 * lookup does not hold up a swap. Scoped replacements put back what they found, so nested ones
 * must end in reverse order.
 */
#include "platform/net/resolve.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <mutex>
#include <utility>

#include "platform/net/net_error.h"

namespace platform {
namespace {

std::mutex lookupMutex;
// Call with lookupMutex held for as long as the reference is used.
NameLookup& installedLookup() {
  static NameLookup lookup = resolveIPv4;
  return lookup;
}

}  // namespace

std::optional<in_addr> parseIPv4(const std::string& text) {
  in_addr address{};
  if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
  return address;
}

in_addr resolveIPv4(const std::string& host) {
  if (auto literal = parseIPv4(host)) return *literal;
  if (host.empty()) throw NetError(NetError::Kind::Resolve, "cannot resolve an empty host name");
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (rc != 0 || found == nullptr) {
    throw NetError(NetError::Kind::Resolve, "cannot resolve host '" + host + "': " + gai_strerror(rc));
  }
  // Copied out first, since freeaddrinfo frees the list it lies in.
  in_addr address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return address;
}

NameLookup nameLookup() {
  std::lock_guard lock(lookupMutex);
  return installedLookup();
}

ScopedNameLookup::ScopedNameLookup(NameLookup lookup) {
  std::lock_guard lock(lookupMutex);
  previous_ = std::exchange(installedLookup(), std::move(lookup));
}

ScopedNameLookup::~ScopedNameLookup() {
  std::lock_guard lock(lookupMutex);
  installedLookup() = std::move(previous_);
}

}  // namespace platform
