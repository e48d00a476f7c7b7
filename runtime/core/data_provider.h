#pragma once
// Named values behind the host's data keys. Names are compared without regard
// to ASCII case. No lock of its own: the host uses it from the main thread.
#include <string>
#include <utility>
#include <vector>

#include "runtime/contract/records.h"

namespace rt {

class TDataProvider {
 public:
  void Clear() { items_.clear(); }
  // -1 when absent.
  int IndexOf(const std::string& name) const;
  // A copy of the stored record; false (data untouched) when absent.
  bool GetData(const std::string& name, TDataInfo& data) const;
  // The string when set, else the integer in decimal when set, else empty.
  void GetString(const std::string& name, std::string& value) const;
  // Stores a copy under name, replacing the record of a present name.
  void SetData(const std::string& name, const TDataInfo& data);
  void SetString(const std::string& name, const std::string& value);

 private:
  std::vector<std::pair<std::string, TDataInfo>> items_;
};

}  // namespace rt
