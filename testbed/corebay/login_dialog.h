#pragma once
// The stand-in's login window: user and password, OK or Cancel.
#include <optional>
#include <string>

#include "testbed/corebay/credentials.h"

namespace corebay {

// Modal; nothing when the user cancels.
std::optional<TCredentials> AskCredentials(const std::string& title, const std::string& user);

}  // namespace corebay
