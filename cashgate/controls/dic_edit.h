#pragma once
// The dictionary edit: its value is an entry of a named code list, which it
// shows as "[code] label", and as the bare code while it has the focus. It
// holds no list: the library's dictionary service translates codes and lets
// the user pick one (PageDown, F4 or the find button).
#include <cstdint>
#include <functional>
#include <string>

#include "controls/button_edit.h"

namespace cashgate {

struct TCommonObj;
class IDicList;

// The entry a dictionary edit holds.
struct TKxDataValue {
  int32_t ID = 0;
  std::string Code;
  std::string Labl;
  std::string Name;
};

class TKxDicEdit : public TKxCustomButtonEdit {
  Q_OBJECT
 public:
  // 0: no dictionary (the edit is a plain edit); 4: a dictionary by code.
  enum Mode : uint8_t { NoDictionary = 0, ByCode = 4 };

  explicit TKxDicEdit(QWidget* parent = nullptr);

  const std::string& UDic() const { return uDic_; }
  // Stored trimmed; a name makes the mode ByCode, a blank one NoDictionary.
  void SetUDic(const std::string& name);
  Mode mode() const { return mode_; }

  // The code (ByCode) or the text.
  std::string Value() const;
  // ByCode: the entry of the code, looked up in the list, shown at once.
  void SetValue(const std::string& value);
  const TKxDataValue& DataValue() const { return value_; }
  void ClearValue() { value_ = {}; }

  // The pick list of the service, when the edit is enabled, writable and has a dictionary.
  void PickFromList();
  // Fills the entry from the list: by its ID, by the text, or by the stored
  // code; a code the list lacks clears it. Nothing without a service.
  void LookupValue(bool byId, bool byText, const std::string& text);
  // ByCode: "[code] label", the bare code while focused, empty without a code.
  void UpdateText();

  // After every exit, once the typed code was looked up.
  std::function<void()> OnExit;

 protected:
  void ButtonClick() override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void SetMode(Mode mode);
  void take(const TCommonObj& entry);
  // The service's list, or nullptr when there is none or no dictionary name.
  IDicList* dicList() const;

  TKxDataValue value_;
  Mode mode_ = NoDictionary;
  std::string uDic_;
};

}  // namespace cashgate
