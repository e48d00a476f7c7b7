#pragma once
// The dataset's data packet: its fields and rows as one byte string, in the
// format described in docs/formats.md ("Dataset data packet").
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/field.h"

namespace platform {

struct DataPacket {
  std::vector<FieldDef> fields;
  std::vector<std::vector<Cell>> rows;  // one cell per field, in field order
};

std::string encodeDataPacket(const DataPacket& packet);
// Throws DataSetError naming the fault (and its byte offset) for anything
// that is not a whole, well-formed packet.
DataPacket decodeDataPacket(std::string_view bytes);

}  // namespace platform
