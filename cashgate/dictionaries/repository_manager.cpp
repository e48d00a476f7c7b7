/*
 * Turns rows of a server definition table into lookup items with their data lists, and keeps them
 * by code. The constructor loads the definitions; GetItem finds or adds a record, has build run
 * the row's SQL and read its layout columns, then applies the filter. A record is shared by
 * everyone who asks for its code, so one caller's filter holds for the others too. Returned
 * pointers belong to the manager and die with FreeRepositoryManager.
 */
#include "cashgate/dictionaries/repository_manager.h"

#include <algorithm>

#include "cashgate/controls/message_boxes.h"
#include "cashgate/dictionaries/sql_data.h"
#include "platform/core/gbk.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

const std::string kPrompt = "系统提示";

// A pointer rather than a static manager, so that it can be freed and made again.
std::unique_ptr<TRepositoryManager>& instance() {
  static std::unique_ptr<TRepositoryManager> manager;
  return manager;
}

// The definition row's text of a column, or empty.
std::string definitionText(const platform::DataSet& definitions, const char* column) {
  return definitions.fieldIndex(column) < 0 ? std::string() : definitions.text(column);
}

// A blank or missing column counts as 0, which leaves a flag off.
int definitionNumber(const platform::DataSet& definitions, const char* column) {
  const std::string text = platform::Trim(definitionText(definitions, column));
  return text.empty() ? 0 : platform::StrToInt(text);
}

// Moves the definitions' cursor to the code's row; false when there is none.
bool locateDefinition(platform::DataSet& definitions, std::string_view codeId) {
  if (!definitions.active() || definitions.fieldIndex("CodeID") < 0) return false;
  for (definitions.first(); !definitions.eof(); definitions.next()) {
    // Stopping here leaves the cursor on the row that build then reads column by column, so
    // nothing may move it until build is done.
    if (platform::sameTextAscii(platform::Trim(definitions.text("CodeID")), codeId)) return true;
  }
  return false;
}

}  // namespace

std::string SemicolonItem(std::string_view list, size_t index) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    const size_t end = list.find(';', start);
    if (end == std::string_view::npos) return {};
    start = end + 1;
  }
  // For the last item find gives npos, and the oversized length makes substr run to the end: in
  // "a;b;c" index 2 starts at 4 and gives "c". An empty item looks the same as a missing one.
  return std::string(list.substr(start, list.find(';', start) - start));
}

TRepositoryManager::TRepositoryManager() {
  const SqlReply reply = GetSqlData("Bank", "Select * from sysRepositoryManager WHERE PROID =" + SqlQuoted("BK"));
  // The manager lives on after a failure and finds no code; the definitions are requested again
  // only after FreeRepositoryManager.
  if (!reply.ok) {
    MessageBoxTC("取sysRepositoryManager数据失败!", kPrompt, platform::MB_ICONINFORMATION);
    return;
  }
  definitions_.setDataPacket(reply.packet);
}

TLookupComboProperties* TRepositoryManager::GetItem(std::string_view codeId, const std::string& filter) {
  auto found = std::find_if(records_.begin(), records_.end(),
                            [&](const auto& record) { return platform::sameTextAscii(record->CodeID, codeId); });
  if (found == records_.end()) {
    // The record is added before it is built, so a code that fails keeps one unbuilt record that
    // later requests reuse. Records sit behind unique_ptr, so their addresses survive growth of
    // the vector.
    auto record = std::make_unique<TRIData>();
    record->CodeID = platform::asciiUpper(codeId);
    records_.push_back(std::move(record));
    found = records_.end() - 1;
  }
  TRIData& record = **found;
  if (!record.Built) build(record);
  if (!record.Built) return nullptr;
  platform::DataSet& list = *record.List;
  // Refiltered only on a change, so an open list keeps its place.
  if (list.active() && (list.filter() != filter || list.filtered() != !filter.empty())) {
    // Filtering is off while the text changes, and an empty filter leaves it off, which shows all
    // rows.
    list.setFiltered(false);
    list.setFilter(filter);
    list.setFiltered(!filter.empty());
  }
  return record.Item.get();
}

void TRepositoryManager::build(TRIData& record) {
  if (record.CodeID.empty() || !locateDefinition(definitions_, record.CodeID)) return;
  try {
    auto item = std::make_unique<TLookupComboProperties>();
    auto list = std::make_unique<platform::DataSet>();
    std::string database = platform::Trim(definitionText(definitions_, "DBID"));
    if (database.empty()) database = "Bank";
    const std::string sql = definitionText(definitions_, "sqlString");
    const SqlReply rows = GetSqlData(database, sql);
    // Failed rows do not fail the build: after the message the item is finished over a list
    // without data and kept, so later requests neither fetch nor complain again.
    if (rows.ok) {
      list->setDataPacket(rows.packet);
    } else {
      MessageBoxTC("GetTempData取数据失败!", kPrompt, platform::MB_ICONINFORMATION);
    }
    // The item holds a plain pointer. Moving the unique_ptr into the record later does not move
    // the dataset, and TRIData declares List before Item, so the item is destroyed first.
    item->ListSource = list.get();
    item->PostPopupValueOnTab = true;
    item->DropDownSizeable = definitionNumber(definitions_, "Sizeable") == 1;
    item->DropDownWidth = definitionNumber(definitions_, "Width");
    item->ShowHeader = definitionNumber(definitions_, "ShowHeader") == 1;
    item->KeyFieldNames = platform::Trim(definitionText(definitions_, "KeyFieldNames"));
    // This must come before the loop below, which walks the item's ListColumns.
    item->SetListFieldNames(definitionText(definitions_, "ListFieldNames"));
    item->ListFieldIndex = definitionNumber(definitions_, "ListFieldIndex");
    item->DisplayFieldIndex = definitionNumber(definitions_, "DisplayFieldIndex");
    const std::string captions = definitionText(definitions_, "ListFieldCN");
    const std::string widths = definitionText(definitions_, "ListFieldWidth");
    for (size_t i = 0; i < item->ListColumns.size(); ++i) {
      TLookupListColumn& column = item->ListColumns[i];
      column.caption = SemicolonItem(captions, i);
      column.minWidth = 0;
      // Captions and widths pair with columns by position. Widths "80;;120" set the first and
      // third columns and leave the second at its default.
      if (const std::string width = SemicolonItem(widths, i); !width.empty()) column.width = platform::StrToInt(width);
    }
    item->NullViewListValue = true;
    item->ImmediatePost = true;
    item->DropDownListStyle = TLookupListStyle::lsEditList;
    // Field types come with the rows, so an active list is needed. Only the first Blob column
    // shown becomes the image.
    if (definitionNumber(definitions_, "RType") == 2 && list->active()) {
      for (TLookupListColumn& column : item->ListColumns) {
        const int field = list->fieldIndex(column.fieldName);
        if (field >= 0 && list->fieldDefs()[static_cast<size_t>(field)].type == platform::FieldType::Blob) {
          column.image = true;
          break;
        }
      }
    }
    // The record is changed only from here on, so a throw while reading the definition leaves it
    // untouched. Built is set last, once list and item are both in place.
    record.DBID = database;
    record.sqlString = sql;
    record.SqlInUse = sql;
    record.List = std::move(list);
    record.Item = std::move(item);
    record.Built = true;
  } catch (const std::exception&) {
    // Left unbuilt and silent; the next request tries again from nothing.
  }
}

TRepositoryManager& RepositoryManager() {
  if (!instance()) instance() = std::make_unique<TRepositoryManager>();
  return *instance();
}

TLookupComboProperties* GetRepositoryItem(std::string_view codeId, const std::string& filter) {
  return RepositoryManager().GetItem(codeId, filter);
}

void FreeRepositoryManager() { instance().reset(); }

}  // namespace cashgate
