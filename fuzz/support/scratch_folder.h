#pragma once
// One folder per fuzzing process for the parsers that read files; removed
// when the process ends.
#include <filesystem>
#include <string_view>

namespace fuzz {

const std::filesystem::path& scratchFolder();
// Writes bytes to name inside the scratch folder (sub-folders are made) and answers the path.
std::filesystem::path writeScratchFile(std::string_view name, std::string_view bytes);

}  // namespace fuzz
