#pragma once
// Opening an address in the desktop's web browser, through one seam a test
// can replace.
#include <functional>
#include <string>

namespace platform {

using UrlOpener = std::function<bool(const std::string& url)>;

// An absolute http or https address with a host: the only kind of address
// from a server that is opened, since anything else could start a program or
// open a file.
bool IsWebAddress(const std::string& url);

// Hands the address to the desktop (or to the opener a test installed); false
// when nothing took it.
bool OpenUrl(const std::string& url);

// Installs an opener for the life of the object.
class ScopedUrlOpener {
 public:
  explicit ScopedUrlOpener(UrlOpener opener);
  ~ScopedUrlOpener();
  ScopedUrlOpener(const ScopedUrlOpener&) = delete;
  ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

 private:
  UrlOpener previous_;
};

}  // namespace platform
