// A program that embeds Client, or at least tells it which ware to show:
// it sends Client's main window each copy-data command of the embedding
// protocol in turn and prints what comes back: the result of each send and
// every text Client sends to this program's window meanwhile.
//
// Usage: EmbedProgram [--pid PID | --handle HANDLE] [--label LABEL] [--bid BID] [--ask ASK]
//                     [--release] [--wait SECONDS] [--limit MILLISECONDS]
// Without --handle it finds the window by Client's process id (--pid), or
// takes the first Client window it finds, waiting up to --wait seconds (10).
// Each send waits up to --limit for its answer (3000).
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/loop/qt_main_loop.h"
#include "platform/window/copy_data.h"
#include "shell/main_window/embedding_protocol.h"

namespace {

using namespace std::chrono_literals;

// The texts Client sends to this program's window.
class ReplyWindow : public platform::MessageReceiver {
 public:
  platform::LResult handleMessage(uint32_t msg, platform::WParam, platform::LParam lParam) override {
    if (msg != platform::WM_COPYDATA || lParam == 0) return 0;
    const auto* data = reinterpret_cast<const platform::CopyDataStruct*>(lParam);
    const auto* bytes = static_cast<const char*>(data->lpData);
    const auto* end = static_cast<const char*>(std::memchr(bytes, 0, data->cbData));
    replies.push_back(platform::fromGbk(std::string_view(bytes, end ? end - bytes : data->cbData)));
    return 1;
  }
  std::vector<std::string> replies;
};

// A Client main window's handle among this user's copy-data windows: its process id stands in its high half.
std::optional<platform::WindowHandle> findClientWindow(std::optional<unsigned long> pid) {
  for (const platform::WindowHandle handle : platform::copyDataWindows())
    if (!pid || (handle >> 32) == *pid) return handle;
  return std::nullopt;
}

std::string order(const std::string& attributes) { return "<Trader><Order " + attributes + "/></Trader>"; }

}  // namespace

int main(int argc, char** argv) {
  std::optional<unsigned long> pid;
  std::optional<platform::WindowHandle> target;
  std::string label = "SHCU2606", bid = "78100", ask = "78150";
  bool release = false;
  int waitSeconds = 10;
  int limitMs = 3000;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (option == "--pid") pid = std::strtoul(value, nullptr, 10), ++i;
    else if (option == "--handle") target = std::strtoull(value, nullptr, 10), ++i;
    else if (option == "--label") label = value, ++i;
    else if (option == "--bid") bid = value, ++i;
    else if (option == "--ask") ask = value, ++i;
    else if (option == "--wait") waitSeconds = std::atoi(value), ++i;
    else if (option == "--limit") limitMs = std::atoi(value), ++i;
    else if (option == "--release") release = true;
    else {
      std::fprintf(stderr, "usage: EmbedProgram [--pid PID | --handle HANDLE] [--label LABEL] [--bid BID] "
                           "[--ask ASK] [--release] [--wait SECONDS] [--limit MILLISECONDS]\n");
      return 2;
    }
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
  while (!target && std::chrono::steady_clock::now() < deadline) {
    target = findClientWindow(pid);
    if (!target) std::this_thread::sleep_for(100ms);
  }
  if (!target) {
    std::fprintf(stderr, "EmbedProgram: no Client window found\n");
    return 1;
  }

  int qtArgc = 1;
  QCoreApplication app(qtArgc, argv);
  platform::QtMainLoop loop;
  platform::setMainLoop(&loop);
  ReplyWindow window;
  platform::CopyDataEndpoint endpoint(window.handle());
  std::printf("Client window %llu, this program's window %llu\n", static_cast<unsigned long long>(*target),
              static_cast<unsigned long long>(window.handle()));

  std::vector<std::string> commands = {
      order("action=\"MainWndHandle\" mainHandle=\"" + std::to_string(window.handle()) + "\""),
      order("action=\"SetCurrentSecurity\" stkLabel=\"" + label + "\""),
      order("action=\"SendPrice\" stkLabel=\"" + label + "\" bid=\"" + bid + "\" ask=\"" + ask + "\""),
      order("action=\"SpiritHide\""),
      order("action=\"SpiritShow\""),
  };
  if (release) commands.push_back(order("action=\"Release\""));
  for (const std::string& command : commands) {
    std::printf("> %s\n", command.c_str());
    const auto start = std::chrono::steady_clock::now();
    const platform::LResult result = platform::sendCopyData(
        *target, window.handle(), shell::COPYDATA_EMBED, platform::toGbk(command) + '\0', std::chrono::milliseconds(limitMs));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    loop.processPending();
    std::printf("< result %lld in %lld ms\n", static_cast<long long>(result), static_cast<long long>(took.count()));
    for (const std::string& reply : window.replies) std::printf("< %s\n", reply.c_str());
    window.replies.clear();
    std::fflush(stdout);
  }
  platform::setMainLoop(nullptr);
  return 0;
}
