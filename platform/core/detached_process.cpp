#include "platform/core/detached_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace platform {

namespace {

// A pipe holding the whole secret, its writing end closed, so the reader
// gets the secret and then the end. A secret larger than the pipe could hold
// without a reader is refused.
bool secretPipe(const std::string& text, int& readEnd) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  if (static_cast<long>(text.size()) >= ::fcntl(ends[1], F_GETPIPE_SZ) ||
      ::write(ends[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    ::close(ends[0]);
    ::close(ends[1]);
    errno = E2BIG;
    return false;
  }
  ::close(ends[1]);
  readEnd = ends[0];
  return true;
}

}  // namespace

bool SpawnDetached(const std::string& program, const std::vector<std::string>& arguments,
                   const DetachedSecret* secret) {
  // Everything the children need is made before fork: after it only
  // async-signal-safe calls are allowed in a threaded program.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int secretFd = -1;
  if (secret && !secretPipe(secret->text, secretFd)) return false;
  std::string secretVariable;
  std::vector<char*> envp;
  for (char** variable = environ; *variable; ++variable) envp.push_back(*variable);
  if (secret) {
    secretVariable = secret->envName + "=" + std::to_string(secretFd);
    envp.push_back(secretVariable.data());
  }
  envp.push_back(nullptr);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    if (secretFd >= 0) ::close(secretFd);
    return false;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    if (secretFd >= 0) ::close(secretFd);
    return false;
  }
  if (child == 0) {
    ::close(report[0]);
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      if (secretFd >= 0) ::fcntl(secretFd, F_SETFD, 0);  // the one descriptor the program inherits
      ::execve(program.c_str(), argv.data(), envp.data());
      const int error = errno;  // exec failed: tell the parent
      (void)!::write(report[1], &error, sizeof error);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  ::close(report[1]);
  if (secretFd >= 0) ::close(secretFd);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int execError = 0;
  ssize_t got;
  while ((got = ::read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  // The pipe closes without data when exec succeeded.
  if (got > 0) {
    errno = execError;
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    errno = ECHILD;  // the intermediate child could not fork
    return false;
  }
  return true;
}

std::optional<std::string> TakeInheritedSecret(const char* envName) {
  const char* value = std::getenv(envName);
  if (!value) return std::nullopt;
  char* end = nullptr;
  const long fd = std::strtol(value, &end, 10);
  ::unsetenv(envName);
  if (end == value || *end != '\0' || fd < 3 || ::fcntl(static_cast<int>(fd), F_GETFD) < 0) return std::nullopt;
  std::string text;
  char buffer[256];
  ssize_t got;
  while ((got = ::read(static_cast<int>(fd), buffer, sizeof buffer)) != 0) {
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(static_cast<int>(fd));
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(got));
  }
  ::close(static_cast<int>(fd));
  return text;
}

}  // namespace platform
