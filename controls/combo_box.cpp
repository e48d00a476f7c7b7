#include "controls/combo_box.h"

std::string TKxComboBox::GetItemValue(int index) const {
  if (index >= 0 && index < static_cast<int>(values_.size()) && !values_[index].empty()) return values_[index];
  if (index >= 0 && index < count()) return item(index);
  return {};
}

int TKxComboBox::selectedIndex() const {
  if (!hasEditPart()) return itemIndex();
  return text().empty() ? -1 : IndexOfItem(text());
}

// The system answered an item's empty value entry as "", so every change of
// Values lost such a selection; the item's text stands in for it here, as in GetItemValue.
std::string TKxComboBox::GetValue() const {
  const int index = selectedIndex();
  return index >= 0 ? GetItemValue(index) : text();
}

int TKxComboBox::indexOfValue(const std::string& value) const {
  for (int i = 0; i < count(); ++i)
    if (GetItemValue(i) == value) return i;
  return -1;
}

void TKxComboBox::selectValue(const std::string& value) {
  setItemIndex(indexOfValue(value));
  lastValue_ = value;
}

bool TKxComboBox::showsValue(const std::string& value) const {
  const int index = indexOfValue(value);
  if (itemIndex() != index) return false;
  return !hasEditPart() || text() == (index >= 0 ? item(index) : std::string());
}

void TKxComboBox::SetValue(const std::string& value) {
  // Free text equal to the value is not the value's item: it is put back.
  if (value == lastValue_ && showsValue(value)) return;
  selectValue(value);
  // The user may have edited the text of the item the value selects already.
  if (hasEditPart()) SetTextQuiet(itemIndex() >= 0 ? itemText(itemIndex()) : QString());
  TKxCustomComboBox::Change();
}

void TKxComboBox::setValues(const std::vector<std::string>& values) {
  const std::string current = GetValue();
  values_ = values;
  selectValue(current);
  TKxCustomComboBox::Change();
}

// What the user left showing: a text edited away from its item no longer
// holds that item's value, so setting the value again puts it back.
void TKxComboBox::rememberSelection() { lastValue_ = GetValue(); }

// A selection by the user fires OnClick and OnChange once each; the system's
// value handling fired OnChange a second time.
void TKxComboBox::Change() {
  TKxCustomComboBox::Change();
  rememberSelection();
}

void TKxComboBox::Click() {
  TKxCustomComboBox::Click();
  rememberSelection();
}
