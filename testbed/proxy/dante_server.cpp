#include "testbed/proxy/dante_server.h"

#include <fstream>
#include <iterator>

namespace testbed {
namespace {

const std::filesystem::path kDanted = "/usr/sbin/danted";

}  // namespace

bool DanteServer::installed() { return std::filesystem::exists(kDanted); }

DanteServer::DanteServer(const std::filesystem::path& folder) : folder_(folder), port_(freePort()) {
  std::ofstream(folder_ / "danted.conf") << "logoutput: stderr\n"
                                            "internal: 127.0.0.1 port = " << port_ << "\n"
                                            "external: 127.0.0.1\n"
                                            "clientmethod: none\nsocksmethod: none\n"
                                            "user.privileged: root\nuser.unprivileged: nobody\n"
                                            "client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }\n"
                                            "socks pass { from: 127.0.0.0/8 to: 0.0.0.0/0 command: connect\n"
                                            "  log: connect }\n";
  daemon_ = std::make_unique<Daemon>(
      kDanted, std::vector<std::string>{"-f", (folder_ / "danted.conf").string(), "-p", (folder_ / "danted.pid").string(), "-N", "1"},
      folder_ / "danted.log");
}

std::string DanteServer::log() const {
  std::ifstream in(folder_ / "danted.log");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testbed
