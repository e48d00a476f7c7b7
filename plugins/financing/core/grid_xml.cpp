/*
 * Turns the grid section of an XML document into column records and keeps the two in step. The XML
 * elements are the source: the records are rebuilt from them, for one grid or for all.
 * AddMissingGrids therefore edits the document first and then loads everything again. Nothing here
 * writes the document to disk.
 */
#include "plugins/financing/core/grid_xml.h"

#include <algorithm>

namespace loanwell {
namespace {

TGridFieldType fieldType(int32_t number) {
  switch (number) {
    case 1: return TGridFieldType::ftInteger;
    case 2: return TGridFieldType::ftFloat;
    case 3: return TGridFieldType::ftCurrency;
    case 4: return TGridFieldType::ftBoolean;
    case 5: return TGridFieldType::ftDate;
    case 6: return TGridFieldType::ftTime;
    case 7: return TGridFieldType::ftDateTime;
    case 8: return TGridFieldType::ftMemo;
    case 9: return TGridFieldType::ftGraphic;
    // 0, which is also what a missing FieldType reads as, and numbers outside 1 to 9 become text
    // columns.
    default: return TGridFieldType::ftString;
  }
}

}  // namespace

TGridColumnItem ReadGridColumn(const pugi::xml_node& entry, const TWordReplacer& replace) {
  TGridColumnItem column;
  column.AEntityID = FixedAttribute(entry, "AEntityID", 30, true);
  column.TableName = FixedAttribute(entry, "TableName", 60, true);
  column.FieldName = FixedAttribute(entry, "FieldName", 30, true);
  column.FieldDesc = FixedAttribute(entry, "FieldDesc", 100, true);
  // Cut a second time because the replacement can lengthen the text: 50 Chinese characters fill
  // the 100 bytes, so two more would make 104. The replacer sees the caption already in upper
  // case.
  if (replace) column.FieldDesc = platform::gbkCut(replace(column.FieldDesc), 100);
  column.DataField = FixedAttribute(entry, "DataField", 100, true);
  column.Visible = FlagAttribute(entry, "Visible");
  column.SysVisible = FlagAttribute(entry, "SysVisible");
  column.ColIndex = IntAttribute(entry, "ColIndex", 0);
  column.ColWidth = IntAttribute(entry, "ColWidth", 80);
  column.FieldType = fieldType(IntAttribute(entry, "FieldType", 0));
  column.FieldSize = IntAttribute(entry, "FieldSize", 30);
  column.Alignment = static_cast<uint8_t>(IntAttribute(entry, "Alignment", 2));
  column.CalcType = static_cast<uint8_t>(IntAttribute(entry, "CalcType", 0));
  column.DisplayFormat = FixedAttribute(entry, "DisplayFormat", 30);
  column.DictCode = FixedAttribute(entry, "DictCode", 30);
  column.ColFont = FixedAttribute(entry, "ColFont", 100);
  column.ColKind = IntAttribute(entry, "ColKind", 0);
  column.ColButtonBMP = FixedAttribute(entry, "ColButtonBMP", 100);
  column.ColFilter = FlagAttribute(entry, "ColFilter");
  column.ColColor = FixedAttribute(entry, "ColColor", 30);
  return column;
}

TGridXML::TGridXML(const std::string& fileName, TWordReplacer replace) : TXMLManager(fileName, std::move(replace)) {
  Load();
}

TGridXML::TGridXML(const TDictionaryBytes& content, TWordReplacer replace)
    : TXMLManager(content, std::move(replace)) {
  Load();
}

void TGridXML::Load() {
  // LoadSection appends, so without this a second Load would hold every grid twice. Look up a
  // TGridInfo pointer again after any full load.
  items_.Clear();
  LoadSection("Grid", [this](const pugi::xml_node& entry) {
    return ReadGridColumn(entry, [this](const std::string& text) { return ReplaceWord(text); });
  });
}

bool TGridXML::FindGrid(const std::string& gridId, TGridInfo*& item) const {
  item = FindByCode(gridId);
  return item != nullptr;
}

void TGridXML::ReloadGrid(TGridInfo* item) {
  if (!item) {
    Load();
    return;
  }
  // Only this item's entries are read again, so the other grids keep their records.
  ReadEntries(*item, [this](const pugi::xml_node& entry) {
    return ReadGridColumn(entry, [this](const std::string& text) { return ReplaceWord(text); });
  });
}

std::vector<std::string> TGridXML::AddMissingGrids(const TGridXML& shipped) {
  std::vector<std::string> added;
  pugi::xml_node section = FindSection("Grid");
  for (int32_t i = 0; i < shipped.Count(); ++i) {
    const TGridInfo& grid = *shipped.Item(i);
    const std::string code = platform::Trim(grid.Code);
    // Copied grids are not in the item list until the final Load, so FindByCode would miss them;
    // the added list stops a repeated code from being copied twice.
    if (code.empty() || std::find(added.begin(), added.end(), code) != added.end()) continue;
    TGridInfo* own = FindByCode(code);
    // One column is enough to keep the trader's grid untouched, even if the shipped one has more.
    if (own && own->Count > 0) continue;
    if (own) {
      // The trader's element stays and receives only the columns; a grid that is lacking
      // altogether is copied as a whole element below.
      for (pugi::xml_node entry : grid.Node.children()) own->Node.append_copy(entry);
    } else {
      section.append_copy(grid.Node);
    }
    added.push_back(code);
  }
  // The copies exist only in the XML so far; this makes them visible to lookups.
  if (!added.empty()) Load();
  return added;
}

}  // namespace loanwell
