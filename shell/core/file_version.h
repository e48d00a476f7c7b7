#pragma once
// The program's file version. Only the running program knows one here: it is
// the version of the build that made it. Other files have none.
#include <cstdint>
#include <string>

namespace shell {

// The most (1) or least (2) significant version word of the file (major and
// minor, release and build, 16 bits each); $FFFFFFFF for a file without a
// version or another part.
uint32_t GetFileVersionPart(const std::string& fileName, int part);
// The file's version as "major.minor.release.build".
std::string FileVersionText(const std::string& fileName);
// The running program's version.
void GetFileVersionText(std::string& text);

}  // namespace shell
