#pragma once
// The code tables the calling program keeps in its XML folder, read into a
// data packet or into a dictionary of the store.
#include <string>

#include "platform/data/data_set.h"

namespace cashgate {

// Loads the table of HostFolder() + "XML/" + fileName into the dataset. A
// missing file gives false with the path followed by "文件不存在!"; a file
// that is no data packet throws platform::DataSetError; a dataset that fails
// to take the rows gives false with "加载文件" + path + "数据失败!" and why.
bool LoadXMLDataSet(const std::string& fileName, platform::DataSet& dataSet, std::string& error);

// Stores "first field TAB second field CR LF" of every row under the
// dictionary's name; an empty table leaves the dictionary as it was. False
// with the error text when the file is missing or has fewer than two fields.
bool LoadXMLDic(const std::string& fileName, const std::string& dicName, std::string& error);

}  // namespace cashgate
