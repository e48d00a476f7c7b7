#pragma once
// The "Grid" section: one item per grid id, one entry per column.
#include <string>
#include <vector>

#include "plugins/financing/core/xml_manager.h"

namespace loanwell {

// One column from its entry element (the replacement applies to the caption).
TGridColumnItem ReadGridColumn(const pugi::xml_node& entry, const TWordReplacer& replace);

class TGridXML : public TXMLManager<TGridInfo> {
 public:
  TGridXML(const std::string& fileName, TWordReplacer replace);
  TGridXML(const TDictionaryBytes& content, TWordReplacer replace);

  // The first grid item of that id (ignoring case); false for a blank id.
  bool FindGrid(const std::string& gridId, TGridInfo*& item) const;
  // Reads the item's columns again from its element; with no item, the whole section.
  void ReloadGrid(TGridInfo* item);
  // Copies into this document each grid of shipped that it lacks or holds
  // without a column, and reads the section again; the ids of those grids.
  // A trader's saved copy predates grids an update added; copied in, they
  // show their columns and get the menu whose layout saving completes the copy.
  std::vector<std::string> AddMissingGrids(const TGridXML& shipped);

 private:
  void Load();
};

}  // namespace loanwell
