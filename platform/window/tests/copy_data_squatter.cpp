// Another user's program that tries to take a window's socket name before the
// window does: it binds the name in the abstract namespace and, in the folder
// it is given, makes that folder first and binds the name there. It writes
// "listening", answers every caller at once with a result of its own and
// counts the bytes it is sent; when its input closes it writes the count and
// ends.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int listenOn(const std::string& name, bool abstract) {
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + (abstract ? 1 : 0), name.data(), name.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, 8) != 0) return -1;
  return listener;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string name = argv[1], folder = argv[2];
  ::mkdir(folder.c_str(), 0755);
  const int listeners[2] = {listenOn(name, true), listenOn(folder + "/" + name, false)};
  if (listeners[0] < 0 || listeners[1] < 0) {
    std::perror("bind");
    return 1;
  }
  std::printf("listening\n");
  std::fflush(stdout);
  long received = 0;
  for (;;) {
    pollfd fds[3] = {{listeners[0], POLLIN, 0}, {listeners[1], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (::poll(fds, 3, -1) < 0) return 1;
    if (fds[2].revents) break;  // the input closed: time to end
    for (int i = 0; i < 2; ++i) {
      if (!fds[i].revents) continue;
      const int caller = ::accept(listeners[i], nullptr, nullptr);
      if (caller < 0) continue;
      const char answer[8] = {42};
      (void)!::send(caller, answer, sizeof answer, MSG_NOSIGNAL);
      char buffer[4096];
      ssize_t got;
      while ((got = ::recv(caller, buffer, sizeof buffer, 0)) > 0) received += got;
      ::close(caller);
    }
  }
  std::printf("received %ld bytes\n", received);
  return 0;
}
