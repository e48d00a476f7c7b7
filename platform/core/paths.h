#pragma once
// Folders the program works from. Folder texts end with "/", as the system's
// code joins a folder and a file name by plain concatenation.
#include <string>
#include <string_view>

namespace platform {

// The running program's file, resolved from /proc/self/exe.
std::string programPath();
// The folder of the running program.
std::string programFolder();
// The folder of the shared object (or program) that holds the address, for
// example a function of the caller's own library; empty when none does.
std::string moduleFolder(const void* address);

// The text with one "/" at its end (unchanged when it has one; "/" when empty
// is not wanted, so empty stays empty).
std::string withTrailingSeparator(std::string_view folder);
// Creates the folder and every missing parent. True when it exists afterwards.
bool forceDirectories(std::string_view folder);

// One file or folder name that stays in the folder it is joined to: no
// separator ("/", nor the system's "\"), no NUL, and not "." or "..". Empty
// passes: it joins to the folder itself.
bool isPlainName(std::string_view name);

// A file name as the system's texts write it, for this platform: "\" becomes
// "/", "X.dll" becomes "X.so" and "X.exe" becomes "X" (extensions with any case).
std::string localFileName(std::string_view name);

}  // namespace platform
