#pragma once
// The client dataset's XML data packet, the format of the code tables that
// callers keep in their XML folder (docs/formats.md says what is read).
#include <string_view>

#include "platform/data/data_packet.h"

namespace platform {

// A declared encoding is honoured; bytes without one are GBK. Throws
// DataSetError naming the element (or the line and column of a syntax error)
// and what was wrong.
DataPacket decodeXmlDataPacket(std::string_view bytes);

}  // namespace platform
