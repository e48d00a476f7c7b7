#pragma once
// The folders a copy-data test keeps its sockets in, in place of the user's.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/tests/temp_folder.h"

namespace platform::testing {

// An environment variable set (or unset) for the life of the object, then put back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A runtime folder of the test's own, the user's alone: windows put their sockets there.
class TestRuntimeFolder {
 public:
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;  // made 0700
  ScopedVariable runtime_{"XDG_RUNTIME_DIR", folder_.path().string()};
};

// A machine where no runtime folder is set and the shared temporary folder
// is open to every user, as a sticky /tmp is; the home folder is the user's.
class SharedMachine {
 public:
  SharedMachine() { std::filesystem::permissions(shared_.path(), std::filesystem::perms(01777)); }
  // Where the user's sockets would go first: "Client-<uid>" in the shared folder.
  std::string ownSharedFolder() const { return (shared_ / ("Client-" + std::to_string(::geteuid()))).string(); }
  std::filesystem::path homeFolder() const { return home_.path() / ".Client"; }

 private:
  TempFolder shared_, home_;
  ScopedVariable runtime_{"XDG_RUNTIME_DIR", std::nullopt};
  ScopedVariable temporary_{"TMPDIR", shared_.path().string()};
  ScopedVariable homeVariable_{"HOME", home_.path().string()};
};

}  // namespace platform::testing
