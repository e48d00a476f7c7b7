/*
 * Holds a pointer to one grid's item inside the dictionary, reads its column records and writes a
 * changed layout back. The item belongs to the TGridXML given to Load, so that object must outlive
 * the use of this one, and Save should get the same one. Save rebuilds the item's XML from the
 * layout and the old records, then reloads the records from the new XML. Without an item the count
 * is 0, lookups find nothing and Save does nothing.
 */
#include "plugins/financing/grids/columns_data.h"

#include "platform/core/gbk.h"
#include "platform/core/trim.h"
#include "plugins/financing/core/grid_xml.h"

namespace loanwell {
namespace {

// Skips comments and text between elements, so that positions here match positions in Items; Save
// uses one index for both. Collecting them first also lets Save remove elements without walking a
// list it is changing.
std::vector<pugi::xml_node> entryElements(const pugi::xml_node& item) {
  std::vector<pugi::xml_node> entries;
  for (pugi::xml_node entry : item.children())
    if (entry.type() == pugi::node_element) entries.push_back(entry);
  return entries;
}

void writeEntry(pugi::xml_node field, const TGridColumnItem& record, const std::string& fieldDesc,
                const platform::ColumnLayout& column) {
  auto text = [&](const char* name, const std::string& value) {
    field.append_attribute(name).set_value(platform::Trim(value).c_str());
  };
  auto number = [&](const char* name, int64_t value) {
    field.append_attribute(name).set_value(std::to_string(value).c_str());
  };
  text("AEntityID", record.AEntityID);
  text("TableName", record.TableName);
  text("FieldName", record.FieldName);
  text("FieldDesc", fieldDesc);
  text("DataField", record.DataField);
  // Only Visible and ColWidth come from the user's layout, and the order of the calls gives the
  // display order. The other attributes are carried over from the record, with text trimmed.
  number("Visible", column.visible ? 1 : 0);
  number("SysVisible", record.SysVisible ? 1 : 0);
  number("ColIndex", record.ColIndex);
  number("ColWidth", column.width);
  number("FieldType", static_cast<int>(record.FieldType));
  number("FieldSize", record.FieldSize);
  number("Alignment", record.Alignment);
  number("CalcType", record.CalcType);
  text("DisplayFormat", record.DisplayFormat);
  text("DictCode", record.DictCode);
  text("ColFont", record.ColFont);
  text("ColColor", record.ColColor);
  number("ColKind", record.ColKind);
  text("ColButtonBMP", record.ColButtonBMP);
  number("ColFilter", record.ColFilter ? 1 : 0);
}

}  // namespace

void TColumnsData::Load(TGridXML& grids, const std::string& gridId) {
  if (!grids.FindGrid(gridId, item_)) item_ = nullptr;
}

int32_t TColumnsData::Count() const { return item_ ? item_->Count : 0; }

const TGridColumnItem* TColumnsData::Get(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &item_->Items[static_cast<size_t>(index)];
}

int32_t TColumnsData::IndexOfFieldName(const std::string& name) const {
  const std::string wanted = platform::Trim(name);
  // Searching from the end makes the last duplicate win: with the same name at 1 and 4 the answer
  // is 4. With no item Count() is 0, so the loop never touches item_.
  for (int32_t i = Count() - 1; i >= 0; --i)
    if (platform::sameTextAscii(platform::Trim(item_->Items[static_cast<size_t>(i)].FieldName), wanted)) return i;
  return -1;
}

void TColumnsData::Save(const std::vector<platform::ColumnLayout>& layout, TGridXML& grids,
                        const std::string& layoutFile) {
  if (!item_) return;
  // The captions as the file has them, before they go with their elements.
  const std::vector<pugi::xml_node> entries = entryElements(item_->Node);
  std::vector<std::string> fileCaptions;
  for (const pugi::xml_node& entry : entries) fileCaptions.emplace_back(entry.attribute("FieldDesc").as_string());

  // The records stay as they were until they are read again below.
  for (const pugi::xml_node& entry : entries) item_->Node.remove_child(entry);
  for (const platform::ColumnLayout& column : layout) {
    const int32_t index = IndexOfFieldName(column.fieldName);
    if (index < 0) continue;
    writeEntry(item_->Node.append_child("Field"), item_->Items[static_cast<size_t>(index)],
               fileCaptions[static_cast<size_t>(index)], column);
  }
  // Items still has the old order here, while the elements have the new one. Reloading brings them
  // back in step, which the next Save needs to match captions to records.
  grids.ReloadGrid(item_);
  grids.SaveAs(layoutFile);
}

}  // namespace loanwell
