#pragma once
// The column records of one grid id, from the dictionary's "Grid" section, and
// the saving of a user's column layout back into them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/data_grid.h"
#include "plugins/financing/core/dict_records.h"

namespace loanwell {

class TGridXML;

class TColumnsData {
 public:
  // The grid item of that id; none when the dictionary has none.
  void Load(TGridXML& grids, const std::string& gridId);
  bool HasItem() const { return item_ != nullptr; }
  int32_t Count() const;
  // None outside 0 to Count-1.
  const TGridColumnItem* Get(int32_t index) const;
  // The last record whose trimmed FieldName equals name, ignoring case; -1 when none.
  int32_t IndexOfFieldName(const std::string& name) const;
  const TGridColumnItem* FindByFieldName(const std::string& name) const { return Get(IndexOfFieldName(name)); }

  // Rewrites the item's entries from the columns as the user left them
  // (display order, widths, visibility; a column without a record is left
  // out), reads the records again, and writes the whole dictionary to
  // layoutFile (a blank name: the file it was read from). A caption goes back
  // as the file had it, not as shown: the shown one is upper-cased and
  // word-replaced, and would change again on every save. Throws
  // EDictionaryError when the file cannot be written.
  void Save(const std::vector<platform::ColumnLayout>& layout, TGridXML& grids, const std::string& layoutFile);

 private:
  TGridInfo* item_ = nullptr;
};

}  // namespace loanwell
