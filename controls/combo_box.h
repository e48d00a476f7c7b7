#pragma once
// The combo box forms place: items may carry values beside their texts.
#include <string>
#include <vector>

#include "controls/custom_combo_box.h"

class TKxComboBox : public TKxCustomComboBox {
  Q_OBJECT
 public:
  using TKxCustomComboBox::TKxCustomComboBox;

  const std::vector<std::string>& values() const { return values_; }
  // Keeps the selection whose value still stands.
  void setValues(const std::vector<std::string>& values);

  // The item's value, or its text when it has none; empty outside the items.
  std::string GetItemValue(int index) const;
  // The selected item's value; the text when no item is selected.
  std::string GetValue() const;
  // Selects the first item of that value (none when no item has it), shows its
  // text in the drop-down style, and fires OnChange once.
  void SetValue(const std::string& value);

 protected:
  void Change() override;
  void Click() override;

 private:
  // The index of the selected item: of the text in the drop-down style.
  int selectedIndex() const;
  // The first item of that value, or -1.
  int indexOfValue(const std::string& value) const;
  void selectValue(const std::string& value);
  // Whether what SetValue(value) would show already stands: its item selected and, with an edit part, its text.
  bool showsValue(const std::string& value) const;
  // After a change by the user: the value now shown is remembered, OnChange already fired.
  void rememberSelection();

  std::vector<std::string> values_;
  std::string lastValue_;
};
