#pragma once
// Folders of the user's alone, for files and sockets no other local user may
// take, block or plant a link in: the single-instance mark, the sockets of
// windows that other programs send copy-data to.
#include <string>

namespace platform {

// True when the folder is a folder (not a link), owned by the user and closed
// to everyone else.
bool isUserOnlyFolder(std::string folder);
// Makes the folder for the user alone (mode 0700) when it is missing; then
// isUserOnlyFolder. One another user made first is never the user's.
bool makeUserOnlyFolder(const std::string& folder);

}  // namespace platform
