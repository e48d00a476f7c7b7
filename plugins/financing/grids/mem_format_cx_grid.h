#pragma once
// The grid builder's memory-data mode: the builder also makes the dataset its
// grid shows, with one field per column of the grid's dictionary item, for a
// window that fills the rows itself. Without the mode (as the query frames
// make their builders) it is the plain builder and its own operations here do
// nothing.
#include <memory>
#include <string>

#include "platform/data/data_set.h"
#include "plugins/financing/grids/format_cx_grid.h"

namespace loanwell {

class TMemFormatCxGridBase : public TFormatCxGridBase {
 public:
  TMemFormatCxGridBase(const TStringXML& strings, TGridXML& grids, const std::string& baseFolder, bool showMenu,
                       bool memData, platform::WindowHandle owner = 0);
  // Over the builder's own "DictData.dat" in baseFolder (see the base).
  TMemFormatCxGridBase(const std::string& baseFolder, bool showMenu, bool memData, platform::WindowHandle owner = 0);

  // The base's; then, when there are columns, the grid shows the memory
  // dataset, made anew from the columns (InitDataSet).
  void Build() override;
  // The current index goes (the rows return to the order they came in) and
  // the cursor is on the first row; the rows stay.
  void RefreshData() override;

  // Closed and made again with one field per column record: its FieldName,
  // the type of its FieldType, and for a text its FieldSize (50 when 0). A
  // field that cannot be made ("uXMLGrid -> InitDataSet -> 数据集创建失败!")
  // or a dataset that cannot ("uXMLGrid -> InitDataSet ->") is logged with
  // the reason, and Built turns false.
  void InitDataSet();
  // The dataset's filter (DataSetError for a text that is no filter, the
  // previous one staying in force), and whether it filters: a filter the rows
  // cannot be tested by (a field it names is missing) turns filtering off. A
  // blank index name is ignored; an unknown one raises DataSetError.
  void SetFilterText(const std::string& text);
  const std::string& FilterText() const { return filterText_; }
  void SetFiltered(bool on);
  void SetIndexName(const std::string& name);

  // None without the mode.
  platform::DataSet* MemDataSet() const { return memDataSet_.get(); }

 private:
  std::unique_ptr<platform::DataSet> memDataSet_;
  std::string filterText_;
};

// The builder the windows make; it adds nothing.
using TMemFormatCxGrid = TMemFormatCxGridBase;

}  // namespace loanwell
