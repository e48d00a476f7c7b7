#pragma once
// The colour-tag markup of the host's dialogs, removed for the plug-in's log.
#include <string>
#include <string_view>

namespace loanwell {

// Tags go, "<BR>" (any case) becomes one blank, and blanks and control
// characters outside tags are dropped; an unclosed tag stays as text.
std::string StripMarkup(std::string_view text);

}  // namespace loanwell
