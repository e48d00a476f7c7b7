#pragma once
// What the proxy password takes: Latin letters, digits, and Backspace, Enter
// and Escape; every other character is dropped without a word.
#include <QChar>

namespace cashgate {

bool ProxyPasswordKey(QChar key);

}  // namespace cashgate
