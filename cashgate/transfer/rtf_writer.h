#pragma once
// The log page saved as a rich text file: fonts, sizes, bold, italic,
// underline, strike-out, text and background colours, paragraph alignment and
// bullets, as word processors read them. Qt reads RTF nowhere, so this is
// ours; it writes only what the log page can hold.
#include <string>

class QTextDocument;

namespace cashgate {

// Plain ASCII: every other character travels as an RTF Unicode escape.
std::string DocumentToRtf(const QTextDocument& document);

}  // namespace cashgate
