#pragma once
// The middleware's query-result stream: named datasets, each a data packet,
// in the format described in docs/formats.md ("Query-result stream").
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_packet.h"

namespace platform {

struct NamedDataPacket {
  std::string name;
  DataPacket packet;
};

// Every dataset of the stream, in stream order. Throws DataSetError naming the
// fault (and its byte offset) for anything that is not a whole, well-formed stream.
std::vector<NamedDataPacket> decodeDataStream(std::string_view bytes);
// The dataset of that name (ASCII case ignored); throws DataSetError when the
// stream is bad or holds no such dataset.
DataPacket dataSetFromStream(std::string_view bytes, std::string_view name);

}  // namespace platform
