#pragma once
// Ends an operation the user already heard about (for example a refused
// middleware login, whose warning was shown): whoever catches it shows and
// logs nothing more.
#include <exception>

namespace loanwell {

class ESilentAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

// Runs what a user started (a button, a key): a silent end is over here.
template <class Operation>
void RunUserOperation(Operation&& operation) {
  try {
    operation();
  } catch (const ESilentAbort&) {
  }
}

}  // namespace loanwell
