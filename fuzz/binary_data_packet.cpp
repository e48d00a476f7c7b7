// The binary data packet a fund server sends as the data of request 80003:
// decoded, shown cell by cell as the dictionary grids show it, then written
// in the same format and read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
  const int fields = static_cast<int>(dataSet.fieldDefs().size());
  for (dataSet.first(); !dataSet.eof(); dataSet.next())
    for (int field = 0; field < fields; ++field) dataSet.text(field);
  // The writer may refuse a value wider than its field, which the reader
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
