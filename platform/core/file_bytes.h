#pragma once
// Whole files as bytes. Writing goes through a temporary file in the same
// folder and a rename, so readers never see half a file and a failed write
// leaves the old file as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes; nothing when it is missing, a folder, or unreadable.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);
// Replaces (or creates) the file with the bytes, never through a link another
// user planted (platform/core/final_file.h); false, and the reason reported,
// when that failed.
bool writeFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
