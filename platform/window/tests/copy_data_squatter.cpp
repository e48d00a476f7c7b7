// Another user's program that takes a window's socket name before the window
// does. It listens under the name it is given, writes "listening", answers
// every caller at once with a result of its own and counts the bytes it is
// sent; when its input closes it writes the count and ends.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string name = argv[1];
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, 8) != 0) {
    std::perror("bind");
    return 1;
  }
  std::printf("listening\n");
  std::fflush(stdout);
  long received = 0;
  for (;;) {
    pollfd fds[2] = {{listener, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) return 1;
    if (fds[1].revents) break;  // the input closed: time to end
    const int caller = ::accept(listener, nullptr, nullptr);
    if (caller < 0) continue;
    const char answer[8] = {42};
    (void)!::send(caller, answer, sizeof answer, MSG_NOSIGNAL);
    char buffer[4096];
    ssize_t got;
    while ((got = ::recv(caller, buffer, sizeof buffer, 0)) > 0) received += got;
    ::close(caller);
  }
  std::printf("received %ld bytes\n", received);
  return 0;
}
