#pragma once
// Files only the user may read, such as the day logs, which hold the trader's
// id and everything the trader did.
#include <cstdio>
#include <filesystem>

namespace platform {

// Opens the file for appending in binary, made for the user alone (0600)
// when it is new; one that others could read is closed to them. A link
// another user planted is never followed (platform/core/final_file.h).
// Throws FileWriteError naming the file and why; the caller closes the file.
std::FILE* openUserOnlyForAppend(const std::filesystem::path& file);

}  // namespace platform
