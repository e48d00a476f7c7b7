/*
 * Checks how the machine's network address is found, first with made-up interface lists, then with
 * a folder laid out like the system's network directory, and last on the real machine.
 * ReadNetInterfaces turns such a folder into a list sorted by index, and ChooseMacAddress takes
 * the first usable entry of it.
 */
#include "plugins/financing/core/system_info.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/tests/temp_folder.h"

namespace loanwell {
namespace {

TEST(SystemInfo, TakesTheFirstUsableEthernetCardByIndex) {
  const std::vector<uint8_t> card{0x00, 0x1a, 0x2B, 0x3c, 0x4d, 0xFE};
  const std::vector<uint8_t> dialUp{'D', 'E', 'S', 'T', 0, 7};
  const std::vector<uint8_t> zero(6, 0);
  // An entry counts only with type 1 and an address that is neither all zero nor the DEST dial-up
  // pattern; if none is left the result is empty. Bytes print as two lower-case digits, so 0x00
  // gives 00 and 0x2B gives 2b.
  const struct {
    const char* what;
    std::vector<TNetInterface> interfaces;
    const char* mac;
  } cases[] = {
      {"a card", {{1, 772, zero}, {2, 1, card}}, "001a2b3c4dfe"},
      {"dial-up and zero skipped", {{1, 1, dialUp}, {2, 1, zero}, {3, 1, card}}, "001a2b3c4dfe"},
      {"not Ethernet", {{1, 772, card}, {2, 801, card}}, ""},
      {"only dial-up and loopback", {{1, 1, dialUp}, {2, 772, zero}}, ""},
      {"no address", {{1, 1, {}}}, ""},
      {"none", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseMacAddress(c.interfaces), c.mac) << c.what;
}

TEST(SystemInfo, ReadsTheInterfacesOfAFolderInIndexOrder) {
  platform::testing::TempFolder folder;
  const auto add = [&](const char* name, const char* index, const char* type, const char* address) {
    std::filesystem::create_directories(folder / name);
    platform::testing::writeBytes(folder / name / "ifindex", std::string(index) + "\n");
    platform::testing::writeBytes(folder / name / "type", std::string(type) + "\n");
    platform::testing::writeBytes(folder / name / "address", std::string(address) + "\n");
  };
  // Added out of order on purpose: sorted, lo is 1, eth0 is 2 and wlan0 is 3, so eth0's address
  // ending in 02 must win.
  add("wlan0", "3", "1", "aa:bb:cc:dd:ee:01");
  add("lo", "1", "772", "00:00:00:00:00:00");
  add("eth0", "2", "1", "aa:bb:cc:dd:ee:02");
  const std::vector<TNetInterface> interfaces = ReadNetInterfaces(folder.path().string());
  ASSERT_EQ(interfaces.size(), 3u);
  EXPECT_EQ(interfaces[0].Index, 1);
  EXPECT_EQ(ChooseMacAddress(interfaces), "aabbccddee02");
  EXPECT_TRUE(ReadNetInterfaces((folder / "absent").string()).empty());
}

TEST(SystemInfo, GathersTheMachineWithoutFailing) {
  const TSystemInfo info;
  EXPECT_FALSE(info.LoginComputerName.empty());
  EXPECT_FALSE(info.IpAddress.empty());
  // A machine may have no usable card; otherwise six bytes make 12 digits.
  EXPECT_TRUE(info.MacAddress.empty() || info.MacAddress.size() == 12);
  EXPECT_GT(info.MemSize, 0u);
}

}  // namespace
}  // namespace loanwell
