// The binary data packet a fund server sends as the data of request 80003:
// decoded, shown cell by cell as the dictionary grids show it, then written
// in the same format and read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/show_every_cell.h"
#include "platform/data/binary_data_packet.h"
#include "platform/data/data_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::DataPacket packet;
  try {
    packet = platform::decodeBinaryDataPacket(bytes);
  } catch (const platform::DataSetError&) {
    return 0;
  }
  platform::DataSet dataSet;
  dataSet.setDataPacket(packet);
  fuzz::showEveryCell(dataSet);
  // The writer may refuse a Unicode value GBK cannot hold, which the reader
  // lets pass; what it writes it must read back.
  std::string written;
  try {
    written = platform::encodeBinaryDataPacket(packet);
  } catch (const platform::DataSetError&) {
    return 0;
  }
  try {
    platform::decodeBinaryDataPacket(written);
  } catch (const platform::DataSetError&) {
    __builtin_trap();
  }
  return 0;
}
