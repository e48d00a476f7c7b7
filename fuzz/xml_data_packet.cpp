// The XML data packet of the code tables a caller keeps in its XML folder:
// decoded and shown cell by cell as the dictionary grids show it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/show_every_cell.h"
#include "platform/data/data_set.h"
#include "platform/data/xml_data_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::DataPacket packet;
  try {
    packet = platform::decodeXmlDataPacket(bytes);
  } catch (const platform::DataSetError&) {
    return 0;
  }
  platform::DataSet dataSet;
  dataSet.setDataPacket(packet);
  fuzz::showEveryCell(dataSet);
  return 0;
}
