#pragma once
// What the wizard's edits refuse to take from the keyboard, and the right
// click that empties the clipboard, so an account or card number is not
// pasted in or left behind.
#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace cashgate {

// True when the character is refused.
using CharRefusal = std::function<bool(char32_t c)>;

// The trader's name: no blank, nothing pasted by Ctrl+V.
bool RefusedInName(char32_t c);
// Numbers: digits only (Backspace and Ctrl+V still act).
bool RefusedInNumber(char32_t c);
// Certificate numbers: no "," "." "?" and none of the characters whose GBK
// code begins with 0xA1, 0xA3 or 0xBF (full-width punctuation and a few
// ideographs), nothing pasted by Ctrl+V.
bool RefusedInCardNumber(char32_t c);

// Filters what the edit is typed (keys and input-method text) through the
// refusal; pasting by Ctrl+V is refused too when pasteRefused is set.
void FilterKeys(QWidget* edit, CharRefusal refused, bool pasteRefused);
// A right press on the edit empties the clipboard.
void ClearClipboardOnRightPress(QWidget* edit);

}  // namespace cashgate
