#include "cashgate/dictionaries/xml_dic_loader.h"

#include <filesystem>

#include "cashgate/core/host_folder.h"
#include "cashgate/dictionaries/dic_store.h"
#include "platform/core/file_bytes.h"
#include "platform/core/trim.h"
#include "platform/data/xml_data_packet.h"

namespace cashgate {

bool LoadXMLDataSet(const std::string& fileName, platform::DataPacket& packet, std::string& error) {
  const std::string path = HostFolder() + "XML/" + fileName;
  std::error_code failed;
  if (!std::filesystem::is_regular_file(path, failed)) {
    error = path + "文件不存在!";
    return false;
  }
  const std::optional<std::string> bytes = platform::readFileBytes(path);
  if (!bytes) throw platform::DataSetError(path + ": the file cannot be read");
  packet = platform::decodeXmlDataPacket(*bytes);
  return true;
}

bool LoadXMLDic(const std::string& fileName, const std::string& dicName, std::string& error) {
  platform::DataPacket table;
  if (!LoadXMLDataSet(fileName, table, error)) return false;
  if (table.fields.size() < 2) {
    error = "LoadFileDIC>>" + fileName + ": the table has fewer than two fields";
    return false;
  }
  std::string entries;
  for (const auto& row : table.rows) {
    entries += platform::cellText(row[0], table.fields[0].type) + "\t" +
               platform::cellText(row[1], table.fields[1].type) + "\r\n";
  }
  if (!platform::Trim(entries).empty()) dicStore().AddDic(dicName, std::move(entries));
  return true;
}

}  // namespace cashgate
