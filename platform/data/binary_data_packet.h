#pragma once
// The client dataset's binary data packet, the format fund servers send as
// the data of request 80003 (docs/formats.md says what is read and written).
// Texts are GBK in the packet and UTF-8 in the DataPacket.
#include <string>
#include <string_view>

#include "platform/data/data_packet.h"

namespace platform {

// Throws DataSetError naming the byte offset and the fault for anything that
// is not a whole, well-formed packet of the field types the system uses.
DataPacket decodeBinaryDataPacket(std::string_view bytes);
// Strings go as varying GBK strings, integers as 32- or 64-bit integers,
// floats as doubles, dates as timestamps, blobs as varying bytes.
std::string encodeBinaryDataPacket(const DataPacket& packet);

}  // namespace platform
