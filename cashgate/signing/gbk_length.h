#pragma once
// A longest text in GBK bytes for a line edit, as the fund server's fields
// measure it: typing or pasting past it is refused.
class QLineEdit;

namespace cashgate {

void LimitGbkLength(QLineEdit* edit, int bytes);

}  // namespace cashgate
