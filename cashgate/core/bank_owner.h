#pragma once
// The window a request reports to. The calls are synchronous: the owner
// handles them before the request goes on.
#include <string>

namespace cashgate {

class BankOwner {
 public:
  virtual ~BankOwner() = default;
  // WM_BANKLOG: the whole log block; level 0 info, 1 warning, 2 error.
  virtual void bankLog(const std::string& block, int level) = 0;
  // WM_BANKMSG: the bare text.
  virtual void bankMessage(const std::string& text, int level) = 0;
};

}  // namespace cashgate
