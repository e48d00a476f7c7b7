#pragma once
// Files only the user may read, such as the day logs, which hold the trader's
// id and everything the trader did.
#include <cstdio>
#include <filesystem>

namespace platform {

// Opens the file for appending in binary, made for the user alone (0600)
// when it is new; one that others could read is closed to them. Nothing
// (errno set) when it cannot be opened. The caller closes it.
std::FILE* openUserOnlyForAppend(const std::filesystem::path& file);

}  // namespace platform
