#pragma once
// The code tables the calling program keeps in its XML folder, read into a
// data packet or into a dictionary of the store.
#include <string>

#include "platform/data/data_packet.h"

namespace cashgate {

// The table of HostFolder() + "XML/" + fileName. A missing file gives false
// with the path followed by "文件不存在!"; a file that is no data packet
// throws platform::DataSetError.
bool LoadXMLDataSet(const std::string& fileName, platform::DataPacket& packet, std::string& error);

// Stores "first field TAB second field CR LF" of every row under the
// dictionary's name; an empty table leaves the dictionary as it was. False
// with the error text when the file is missing or has fewer than two fields.
bool LoadXMLDic(const std::string& fileName, const std::string& dicName, std::string& error);

}  // namespace cashgate
