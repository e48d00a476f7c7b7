#pragma once
// The question before money moves: "确定要划转吗?" and one "caption : value"
// line per detail.
#include <string>
#include <utility>
#include <vector>

namespace cashgate {

// Each line ends with CR LF CR, the question too; the last line only when lastEnded.
std::string ConfirmationText(const std::vector<std::pair<std::string, std::string>>& lines, bool lastEnded);

}  // namespace cashgate
