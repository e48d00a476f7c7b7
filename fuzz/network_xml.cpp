// "Network.xml": the server groups with their hosts, settings and Base64
// parameters, read as the network service reads it at start-up.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "fuzz/support/scratch_folder.h"
#include "platform/core/string_list.h"
#include "runtime/contract/records.h"
#include "runtime/network/network_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::writeScratchFile("Network.xml", std::string_view(reinterpret_cast<const char*>(data), size));
  platform::StringList ways;
  try {
    for (const auto& item : rt::LoadServerItems(file, ways)) {
      rt::TDataInfo info;
      rt::ServerItemToDataInfo(info, item.get());
    }
  } catch (const std::exception&) {
    // A file the service refuses; start-up reports it.
  }
  return 0;
}
