/*
 * Checks LoadSocksParam against real files in a temporary folder. A table pairs ini texts with the
 * complete settings they should produce, so a field that changes unexpectedly fails a case as
 * well. A separate test covers the absent file. The fixture creates the folder before each test
 * and removes it afterwards.
 */
#include "runtime/proxy/proxy_ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace rt {
namespace {

TSocksParam expected(bool use, uint8_t type, std::string host, int32_t port, bool auth, std::string user = {},
                     std::string password = {}) {
  // Initialises the struct by position, so this order must follow the field order of TSocksParam;
  // swapping the two strings there would still compile.
  return TSocksParam{use, type, std::move(host), port, auth, std::move(user), std::move(password)};
}

struct Case {
  const char* name;
  const char* text;
  TSocksParam want;
};

class ProxyIni : public ::testing::Test {
 protected:
  // The fixture's address is part of the name to keep folders of simultaneous runs apart.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("proxy_ini_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(ProxyIni, ReadsSectionWithItsRules) {
  // The first case has blanks around the host and expects none, which LoadSocksParam does not
  // strip itself, so it relies on the ini reader. With the proxy off, SocksAuth is still expected
  // as true while user and password stay empty.
  const Case cases[] = {
      {"all set", "[SocksParam]\nUseSocks=1\nSocksType=0\nSocksHost= 10.1.2.3 \nSocksPort=1081\nSocksAuth=1\n"
                  "SocksUsername=trader\nSocksPassword=s3cret\n",
       expected(true, 0, "10.1.2.3", 1081, true, "trader", "s3cret")},
      {"type 7 is SOCKS 5", "[SocksParam]\nUseSocks=1\nSocksType=7\n", expected(true, 2, "127.0.0.1", 1080, false)},
      {"negative type is SOCKS 5", "[SocksParam]\nSocksType=-1\n", expected(false, 2, "127.0.0.1", 1080, false)},
      {"HTTP kept", "[SocksParam]\nSocksType=3\n", expected(false, 3, "127.0.0.1", 1080, false)},
      {"empty host", "[SocksParam]\nUseSocks=1\nSocksHost=\n", expected(true, 2, "127.0.0.1", 1080, false)},
      {"credentials need the proxy on", "[SocksParam]\nUseSocks=0\nSocksAuth=1\nSocksUsername=u\nSocksPassword=p\n",
       expected(false, 2, "127.0.0.1", 1080, true)},
      {"credentials need authentication on",
       "[socksparam]\nusesocks=1\nSocksAuth=0\nSocksUsername=u\nSocksPassword=p\n",
       expected(true, 2, "127.0.0.1", 1080, false)},
      {"bad numbers fall back", "[SocksParam]\nUseSocks=yes\nSocksType=x\nSocksPort=12ab\n",
       expected(false, 2, "127.0.0.1", 1080, false)},
      {"other section ignored", "[Proxy]\nUseSocks=1\n", expected(false, 2, "127.0.0.1", 1080, false)},
  };
  for (const Case& c : cases) {
    auto file = folder / "Proxy.ini";
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // it is loaded. Opening truncates, which lets all cases reuse one name.
    std::ofstream(file) << c.text;
    EXPECT_EQ(LoadSocksParam(file), c.want) << c.name;
  }
}

TEST_F(ProxyIni, MissingFileGivesDefaults) {
  // SetUp made the folder but nothing has written into it.
  EXPECT_EQ(LoadSocksParam(folder / "Proxy.ini"), expected(false, 2, "127.0.0.1", 1080, false));
}

}  // namespace
}  // namespace rt
