#pragma once
// The stand-in's login window: trader and password, OK or Cancel, skinned by
// the host; after a failed try it shows why.
#include <optional>
#include <string>

#include "testbed/corebay/credentials.h"

namespace rt {
struct ISkinService;
}

namespace corebay {

// Modal; nothing when the user cancels. refusal (colour-tag markup) is shown
// above the fields when not empty; skin may be null.
std::optional<TCredentials> AskCredentials(const std::string& title, const std::string& user,
                                           const std::string& refusal, rt::ISkinService* skin);

}  // namespace corebay
