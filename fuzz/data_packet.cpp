// The dataset's data packet as a stored file or a fund-server reply brings
// it: decoded, shown cell by cell as a grid would, and written again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/show_every_cell.h"
#include "platform/data/data_packet.h"
#include "platform/data/data_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::DataSet dataSet;
  try {
    dataSet.setDataPacketBytes(bytes);
  } catch (const platform::DataSetError&) {
    return 0;
  }
  fuzz::showEveryCell(dataSet);
  // What we write we must read back.
  try {
    platform::decodeDataPacket(dataSet.dataPacketBytes());
  } catch (const platform::DataSetError&) {
    __builtin_trap();
  }
  return 0;
}
