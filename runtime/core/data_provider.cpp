/*
 * Keeps named records in a vector in the order they were first set; lookups and stores go through
 * IndexOf, so spellings that differ only in ASCII case share one record.
 */
#include "runtime/core/data_provider.h"

#include "platform/core/gbk.h"

namespace rt {

int TDataProvider::IndexOf(const std::string& name) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (platform::sameTextAscii(items_[i].first, name)) return static_cast<int>(i);
  return -1;
}

bool TDataProvider::GetData(const std::string& name, TDataInfo& data) const {
  const int index = IndexOf(name);
  if (index < 0) return false;
  data = items_[static_cast<std::size_t>(index)].second;
  return true;
}

void TDataProvider::GetString(const std::string& name, std::string& value) const {
  // The name is looked up before value is written: a caller may pass one text as both.
  const int index = IndexOf(name);
  value.clear();
  if (index < 0) return;
  const TDataInfo& data = items_[static_cast<std::size_t>(index)].second;
  if (data.Flags & kDataString)
    value = data.StrValue;
  else if (data.Flags & kDataInteger)
    value = std::to_string(data.IntValue);
}

// A replaced record keeps its place and the spelling its name was first stored with: after
// "Price", setting "PRICE" changes only the data.
void TDataProvider::SetData(const std::string& name, const TDataInfo& data) {
  const int index = IndexOf(name);
  if (index < 0)
    items_.emplace_back(name, data);
  else
    items_[static_cast<std::size_t>(index)].second = data;
}

// The whole record is replaced, so an integer held under the name before is gone.
void TDataProvider::SetString(const std::string& name, const std::string& value) {
  TDataInfo data;
  data.Flags = kDataString;
  data.StrValue = value;
  SetData(name, data);
}

}  // namespace rt
