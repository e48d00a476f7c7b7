#pragma once
// The colour-tag markup of the host's dialogs, removed for the plug-in's log.
#include <string>
#include <string_view>

namespace loanwell {

// Tags go and "<BR>" (any case) becomes one blank; the words keep their
// blanks, and a run of tabs or line breaks parts them as one blank. An
// unclosed tag stays as text.
std::string StripMarkup(std::string_view text);

}  // namespace loanwell
