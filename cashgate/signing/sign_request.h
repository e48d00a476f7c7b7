#pragma once
// The signing request 50003 as the wizard fills it from its fields.
#include <map>
#include <string>

#include "platform/core/date_time.h"

namespace cashgate {

class TTraderSign;

struct SignInputs {
  // Edits give their text, dictionary edits their code, by control name.
  std::map<std::string, std::string> controls;
  std::string compId, subCompId;  // of the chosen bank's row
  std::string password;            // as typed
  platform::TDateTime preCheckDate = 0;
};

// Sets the request's fields, every value trimmed except the password, of
// which only the first 6 characters go. TradeDate and TradeTime are the
// request's own, taken when it runs; the memo is never sent.
void FillTraderSign(TTraderSign& request, const SignInputs& inputs);

}  // namespace cashgate
