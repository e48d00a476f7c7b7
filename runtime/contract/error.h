#pragma once
// The one error type of the runtime. It lives in the shared runtime library so
// host and modules see one type; the host catches std::exception.
#include <stdexcept>
#include <string>

namespace rt {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);
  ~Error() override;
};

}  // namespace rt
