#pragma once
// The dictionary service over the library's store: the pick list, the text
// of a code, and the object the signing wizard publishes.
#include "cashgate/dictionaries/dic_service.h"

namespace cashgate {

class TDicList : public IDicList {
 public:
  bool Pick(const TDicRect& bounds, const std::string& dicName, const std::string& param, TCommonObj& obj,
            const std::string& text) override;
  bool FindCode(const std::string& dicName, const std::string& code, const std::string& param, TCommonObj& obj) override;
  bool FindID(const std::string& dicName, int32_t id, const std::string& param, TCommonObj& obj) override;
};

class TDic : public IDic {
 public:
  rt::IInterface* GetAuxList() override { return nullptr; }
  IDicList& GetDicList() override { return list_; }

 private:
  TDicList list_;
};

}  // namespace cashgate
