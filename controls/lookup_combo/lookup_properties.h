#pragma once
// What a lookup combo shows and holds, kept apart from the control so one
// set of settings (a repository item) can serve any combo: the dataset the
// list comes from, the key field whose value the combo holds, the list's
// columns, and how the drop-down behaves.
#include <optional>
#include <string>
#include <vector>

#include "platform/data/data_set.h"

struct TLookupListColumn {
  std::string fieldName;
  std::string caption;
  std::optional<int> width;  // the drop-down's share otherwise
  int minWidth = 0;
  bool image = false;  // a blob of JPEG bytes, drawn stretched
};

// How typing in the edit relates to the list.
enum class TLookupListStyle {
  lsFixedList,  // no typing; values only from the list
  lsEditList,   // typing searches the list; the value is the row found
};

class TLookupComboProperties {
 public:
  // Must outlive the combos that show these settings.
  platform::DataSet* ListSource = nullptr;
  std::string KeyFieldNames;
  // Names the list's columns, ";"-separated; setting it makes one column per name.
  const std::string& ListFieldNames() const { return listFieldNames_; }
  void SetListFieldNames(const std::string& names);
  std::vector<TLookupListColumn> ListColumns;
  int ListFieldIndex = 0;     // the column typing searches
  int DisplayFieldIndex = 0;  // the column the edit shows
  bool DropDownSizeable = false;
  int DropDownWidth = 0;  // 0: the combo's width
  bool ShowHeader = false;
  bool PostPopupValueOnTab = false;
  bool ImmediatePost = false;  // a value taken from the list is reported at once
  // An empty value shows the list's row whose key is empty (a "none" row of
  // the list) and the drop-down opens on it; off, an empty value shows nothing.
  bool NullViewListValue = false;
  TLookupListStyle DropDownListStyle = TLookupListStyle::lsFixedList;

  // The field of a list column, or of the key; empty when out of range.
  std::string ListFieldName(int column) const;
  std::string DisplayFieldName() const { return ListFieldName(DisplayFieldIndex); }

 private:
  std::string listFieldNames_;
};
