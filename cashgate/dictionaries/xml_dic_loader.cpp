/*
 * Reads code tables from XML files into a dataset, and from there into the shared dictionary
 * store. LoadXMLDic goes through LoadXMLDataSet with a dataset of its own, so it hands on the same
 * error texts and exceptions.
 */
#include "cashgate/dictionaries/xml_dic_loader.h"

#include <filesystem>

#include "cashgate/core/host_folder.h"
#include "cashgate/dictionaries/dic_store.h"
#include "platform/core/file_bytes.h"
#include "platform/core/trim.h"
#include "platform/data/xml_data_packet.h"

namespace cashgate {

namespace {

// No separator is added after the folder, so HostFolder() has to end in one.
std::string tablePath(const std::string& fileName) { return HostFolder() + "XML/" + fileName; }

}  // namespace

bool LoadXMLDataSet(const std::string& fileName, platform::DataSet& dataSet, std::string& error) {
  const std::string path = tablePath(fileName);
  std::error_code failed;
  // With the error_code argument a failed lookup does not throw but counts as a missing file.
  if (!std::filesystem::is_regular_file(path, failed)) {
    error = path + "文件不存在!";
    return false;
  }
  const std::optional<std::string> bytes = platform::readFileBytes(path);
  if (!bytes) throw platform::DataSetError(path + ": the file cannot be read");
  platform::DataPacket packet = platform::decodeXmlDataPacket(*bytes);
  // Only the handover is guarded; errors from reading or decoding above go on to the caller as
  // exceptions.
  try {
    dataSet.setDataPacket(std::move(packet));
  } catch (const std::exception& e) {
    error = "加载文件" + path + "数据失败!" + e.what();
    return false;
  }
  return true;
}

bool LoadXMLDic(const std::string& fileName, const std::string& dicName, std::string& error) {
  platform::DataSet table;
  if (!LoadXMLDataSet(fileName, table, error)) return false;
  if (table.fieldDefs().size() < 2) {
    error = "LoadFileDIC>>" + tablePath(fileName) + "的字段少于两个";
    return false;
  }
  std::string entries;
  for (table.first(); !table.eof(); table.next()) entries += table.text(0) + "\t" + table.text(1) + "\r\n";
  // AddDic with an empty text would remove an existing dictionary, so a blank result is not passed
  // on.
  if (!platform::Trim(entries).empty()) dicStore().AddDic(dicName, std::move(entries));
  return true;
}

}  // namespace cashgate
