/*
 * Gives a grid builder an optional in-memory dataset whose fields follow the grid's column
 * records. Build runs the base build, attaches the dataset to the view and has InitDataSet create
 * the fields; refreshing, filtering and indexing then work on that dataset. Without memData there
 * is no dataset, and these methods return without effect.
 */
#include "plugins/financing/grids/mem_format_cx_grid.h"

#include "platform/core/trim.h"
#include "plugins/financing/core/dict_records.h"

namespace loanwell {
namespace {

// Several column types share one storage type: booleans are kept as integers, and dates, times and
// date-times all as Date. Strings, memos and any unlisted value reach the String return at the
// end.
platform::FieldType fieldTypeOf(TGridFieldType type) {
  switch (type) {
    case TGridFieldType::ftInteger:
    case TGridFieldType::ftBoolean: return platform::FieldType::Integer;
    case TGridFieldType::ftFloat:
    case TGridFieldType::ftCurrency: return platform::FieldType::Float;
    case TGridFieldType::ftDate:
    case TGridFieldType::ftTime:
    case TGridFieldType::ftDateTime: return platform::FieldType::Date;
    case TGridFieldType::ftGraphic: return platform::FieldType::Blob;
    case TGridFieldType::ftString:
    case TGridFieldType::ftMemo: break;
  }
  return platform::FieldType::String;
}

// A text field's width; a memo's is none.
uint32_t fieldSizeOf(const TGridColumnItem& record) {
  if (record.FieldType != TGridFieldType::ftString) return 0;
  // An unset size of 0 becomes 50 characters; a size of 20 stays 20.
  return record.FieldSize == 0 ? 50 : static_cast<uint32_t>(record.FieldSize);
}

}  // namespace

TMemFormatCxGridBase::TMemFormatCxGridBase(const TStringXML& strings, TGridXML& grids, const std::string& baseFolder,
                                           bool showMenu, bool memData, platform::WindowHandle owner)
    : TFormatCxGridBase(strings, grids, baseFolder, showMenu, owner),
      memDataSet_(memData ? std::make_unique<platform::DataSet>() : nullptr) {}

TMemFormatCxGridBase::TMemFormatCxGridBase(const std::string& baseFolder, bool showMenu, bool memData,
                                           platform::WindowHandle owner)
    : TFormatCxGridBase(baseFolder, showMenu, owner),
      memDataSet_(memData ? std::make_unique<platform::DataSet>() : nullptr) {}

void TMemFormatCxGridBase::Build() {
  TFormatCxGridBase::Build();
  // A base build that failed leaves the view without this dataset.
  if (!memDataSet_ || !Built()) return;
  View()->SetDataSet(memDataSet_.get());
  InitDataSet();
}

void TMemFormatCxGridBase::InitDataSet() {
  if (!memDataSet_) return;
  platform::DataSet& data = *memDataSet_;
  // Closing and clearing first lets InitDataSet run again without adding the same fields twice.
  data.close();
  data.clearFieldDefs();
  try {
    for (int32_t i = 0; i < Columns().Count(); ++i) {
      const TGridColumnItem& record = *Columns().Get(i);
      data.addFieldDef(platform::Trim(record.FieldName), fieldTypeOf(record.FieldType), fieldSizeOf(record));
    }
  } catch (const std::exception& error) {
    // A failure is logged, not raised; callers learn of it from Built(), which turns false here
    // although the base build succeeded.
    SendLog(std::string("uXMLGrid -> InitDataSet -> 数据集创建失败!") + error.what());
    SetBuilt(false);
    return;
  }
  try {
    data.createDataSet();
  } catch (const std::exception& error) {
    SendLog(std::string("uXMLGrid -> InitDataSet ->") + error.what());
    SetBuilt(false);
    return;
  }
  SetBuilt(true);
}

void TMemFormatCxGridBase::RefreshData() {
  if (!memDataSet_) return;
  platform::DataSet& data = *memDataSet_;
  // Drops the index in use; if that fails it is logged and the move to the first row still goes
  // ahead.
  if (!data.indexName().empty()) {
    try {
      data.deleteIndex(data.indexName());
    } catch (const std::exception& error) {
      SendLog(std::string("uXMLGrid -> DeleteIndex->") + error.what());
    }
  }
  // Only while browsing, so a record being edited or inserted is not left by the move.
  if (data.active() && data.state() == platform::DataSet::State::Browse) data.first();
}

void TMemFormatCxGridBase::SetFilterText(const std::string& text) {
  if (!memDataSet_) return;
  try {
    memDataSet_->setFilter(text);
  } catch (const platform::DataSetError&) {
    // The dataset's own filter text tells the two failures apart. If it differs from text, the
    // filter was refused: the error goes on and filterText_ keeps its old value. If it equals
    // text, the filter was taken, so filtering is switched off and the text is still remembered.
    if (memDataSet_->filter() != text) throw;  // no filter at all: the previous one stays
    memDataSet_->setFiltered(false);           // one the rows cannot be tested by
  }
  filterText_ = text;
}

void TMemFormatCxGridBase::SetFiltered(bool on) {
  if (!memDataSet_) return;
  try {
    memDataSet_->setFiltered(on);
  } catch (const std::exception&) {
    // Rows that cannot be tested by the filter are all shown; the caller gets no error.
    memDataSet_->setFiltered(false);
  }
}

void TMemFormatCxGridBase::SetIndexName(const std::string& name) {
  // A blank name is ignored and does not clear the current index.
  if (!memDataSet_ || platform::Trim(name).empty()) return;
  memDataSet_->setIndexName(name);
}

}  // namespace loanwell
