// cashgate_caller: an outside program that uses Cashgate. It has no Qt
// application of its own, loads Cashgate.so, registers its veto window and
// opens the login.
//   cashgate_caller [--library FILE] [--trader ID] [--server HOST PORT] [--veto go|stop|none]
// With --server it calls OpenCashgate on exactly that server, else
// OpenCashgateEx on the servers of the Bank.ini beside the library.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "testbed/cashgate_caller/cashgate_library.h"
#include "testbed/cashgate_caller/veto_window.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: cashgate_caller [--library FILE] [--trader ID] [--server HOST PORT] [--veto go|stop|none]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path library = std::filesystem::absolute(argv[0]).parent_path() / "Cashgate.so";
  std::string trader = "T001", host, veto = "go";
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--library" && i + 1 < argc) {
      library = argv[++i];
    } else if (option == "--trader" && i + 1 < argc) {
      trader = argv[++i];
    } else if (option == "--server" && i + 2 < argc) {
      host = argv[++i];
      port = std::atoi(argv[++i]);
    } else if (option == "--veto" && i + 1 < argc) {
      veto = argv[++i];
    } else {
      return usage();
    }
  }
  if (veto != "go" && veto != "stop" && veto != "none") return usage();
  try {
    const testbed::CashgateLibrary cashgate(library);
    std::unique_ptr<testbed::VetoWindow> vetoWindow;
    if (veto != "none") {
      vetoWindow = std::make_unique<testbed::VetoWindow>(veto == "stop" ? testbed::VetoWindow::Answer::Stop
                                                                        : testbed::VetoWindow::Answer::Go);
      cashgate.SetCashgateVerify(vetoWindow->handle(), "调用程序拒绝了这笔资金操作");
    }
    if (host.empty()) {
      std::printf("cashgate_caller: OpenCashgateEx for %s\n", trader.c_str());
      cashgate.OpenCashgateEx(0, trader);
    } else {
      std::printf("cashgate_caller: OpenCashgate for %s on %s:%d\n", trader.c_str(), host.c_str(), port);
      cashgate.OpenCashgate(0, host, port, trader);
    }
    if (vetoWindow) std::printf("cashgate_caller: the veto window was asked %zu times\n", vetoWindow->questions().size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cashgate_caller: %s\n", error.what());
    return 1;
  }
  std::printf("cashgate_caller: Cashgate returned\n");
  return 0;
}
