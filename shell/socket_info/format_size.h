#pragma once
// A byte count as the connection-status window shows it: whole bytes up to
// 1024, else rounded to KB, MB, GB or TB, such as "1024 Byte" or "2 KB".
#include <cstdint>
#include <string>

namespace shell {

std::string FormatSize(uint64_t bytes);

}  // namespace shell
