#pragma once
// The dictionary service: how a dictionary edit asks for the text of a code
// and lets the user pick one, without holding any list itself. One service
// object is published for the whole library; the signing wizard publishes it.
#include <cstdint>
#include <memory>
#include <string>

namespace rt {
struct IInterface;
}

namespace cashgate {

// One dictionary entry as it travels between the service and its callers.
struct TCommonObj {
  int32_t ID = 0;
  std::string Name;
  std::string Code;
  std::string Labl;
};

// Where a pick list opens: the screen point just below the calling edit, and
// the edit's size.
struct TDicRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

class IDicList {
 public:
  virtual ~IDicList() = default;
  // Lets the user pick an entry of the dictionary from a popup list, text
  // selecting the line of its code; true with obj filled when one was taken.
  virtual bool Pick(const TDicRect& bounds, const std::string& dicName, const std::string& param, TCommonObj& obj,
                    const std::string& text) = 0;
  // The entry of the code (whole codes, case ignored); false leaves obj.
  virtual bool FindCode(const std::string& dicName, const std::string& code, const std::string& param,
                        TCommonObj& obj) = 0;
  // Entries are not numbered: answers true and leaves obj as it is.
  virtual bool FindID(const std::string& dicName, int32_t id, const std::string& param, TCommonObj& obj) = 0;
};

class IDic {
 public:
  virtual ~IDic() = default;
  // An auxiliary list is part of the service's shape, but none is offered:
  // always nullptr.
  virtual rt::IInterface* GetAuxList() = 0;
  virtual IDicList& GetDicList() = 0;
};

// The published service, or nullptr.
IDic* DicService();
// Publishes a service for the library's lifetime; the one it replaces is freed.
void PublishDicService(std::unique_ptr<IDic> service);

}  // namespace cashgate
