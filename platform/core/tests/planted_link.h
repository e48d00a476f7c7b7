#pragma once
// A link another local user planted where a program of ours writes a file:
// made here and handed to that user (nobody), which only root may do.
#include <unistd.h>

#include <filesystem>

namespace platform::testing {

inline constexpr uid_t kOtherUser = 65534;

// False when this process may not hand a link to another user.
inline bool plantLink(const std::filesystem::path& pointingTo, const std::filesystem::path& at) {
  std::filesystem::create_symlink(pointingTo, at);
  return ::lchown(at.c_str(), kOtherUser, kOtherUser) == 0;
}

}  // namespace platform::testing
