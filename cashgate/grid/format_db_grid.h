#pragma once
// The grid formatter: builds a grid's columns, its dataset's fields and its
// look from Bank.ini ([GridParam], the style sections and the grid's own
// layout section), and serves the grid while it is used: the popup menu with
// its exports, printing and column switches, the drawn cell colours, the
// title colour on focus, clicks on edit-button and check-box columns, and the
// spacer column that fills the width. Its errors never reach the user: they
// go to the error log beside the calling program.
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cashgate/grid/grid_layout.h"
#include "cashgate/grid/grid_param.h"
#include "platform/data/data_set.h"
#include "platform/grid/data_grid.h"

namespace cashgate {

// Column tags beside the field numbers.
constexpr int kCheckBoxTag = 97;
constexpr int kSpacerTag = 98;
constexpr int kEditButtonTag = 99;

class TFormatDBGrid : public QObject {
  Q_OBJECT
 public:
  TFormatDBGrid();
  ~TFormatDBGrid() override;

  platform::DataGrid* DBGrid() const { return grid_; }
  // Hooks the grid's mouse presses; NodeName becomes NodeHead + the grid's object name.
  void SetDBGrid(platform::DataGrid* grid);
  // The formatter's own dataset unless another was set; nullptr is ignored.
  platform::DataSet* ClientDataSet() const { return ds_; }
  void SetClientDataSet(platform::DataSet* ds);
  TGridParam& GridParam() { return param_; }
  // The formatter's menu; setting a host menu copies its top-level items into it.
  QMenu* GridPopupMenu() const { return menu_.get(); }
  void SetGridPopupMenu(QMenu* hostMenu);

  const std::string& NodeHead() const { return nodeHead_; }
  // Also put in front of the current NodeName.
  void SetNodeHead(const std::string& head);
  std::string NodeName;

  bool SpaceColFlag = true;
  bool ColumnResize = true;
  bool MultilevelSort = false;
  bool ChangeRowColorFlag = true;
  bool CheckBoxFlag = false;
  int CheckColFlag = 0;
  int HideColTag = -1;
  std::string ButtonGlyphFileName;
  // A press on an edit-button cell.
  std::function<void(platform::DataGrid* sender, bool& handled)> EditButtonClick;
  // After each cell the formatter drew.
  platform::CellPaintHook AfterDrawCell;
  // Printed before and after the grid when not empty.
  std::vector<std::string> BeforeGridStrings, AfterGridStrings;
  // The dataset's empty packet, kept when its fields were made, to empty the grid with.
  platform::DataPacket NullClientDataSet;
  bool ProcessFlag = false;
  bool CreateProcessFlag = false;

  std::string IndexName() const;
  // A blank name changes nothing; an unknown one is ignored.
  void SetIndexName(const std::string& name);
  // The first check-box column: its field (empty without one) and its grid index (0 without one).
  std::string CheckBoxFieldName() const;
  int CheckBoxFieldIndex() const;

  // Fields named "Col" + number. Throws std::runtime_error without a grid or a dataset.
  void FormatDBGrid(bool menuFlag, std::string& errorText, bool buildFlag);
  // Fields named by the entry keys; keepFlag stores the grid without hooking it.
  void FormatDBGrid(platform::DataGrid* grid, bool menuFlag, std::string& errorText, bool keepFlag, bool fieldFlag);
  void ApplyGridParam(platform::DataGrid* grid);
  // The first way of building (fields "Col" + number) ...
  void InitGrid();
  // ... and the second (fields by keys, made only with createFields).
  void InitGrid(bool createFields);
  void CreateDefaultIndex();

  // The menu of [GridMenu]: exactly 10 entries or none at all.
  void BuildGridMenu();
  void SetMenuItemEnabled(std::string_view name, bool enabled);
  void ResizeSpaceColumn();
  bool ExportGridToExcel(platform::DataGrid* grid, const std::string& suggestedName);
  bool ExportGridToHTML(platform::DataGrid* grid, const std::string& suggestedName);
  bool ExportGridToText(platform::DataGrid* grid, const std::string& suggestedName);
  bool Print(const std::string& title);

  // The grid's handlers.
  void OwnerDrawColumnCell(platform::CellPaint& cell);
  void OwnerMouseDown(const platform::GridHit& hit, Qt::MouseButton button);

  // The [GridMenu] values the menu was built from (empty without a menu).
  const std::vector<std::string>& GridMenuValues() const { return gridMenu_; }

  // The width the spacer starts with is figured against this (the screen's, unless set).
  int ScreenWidth;

 private:
  struct FieldPlan {
    std::string name;
    std::optional<platform::FieldType> type;
    uint32_t size = 0;
  };

  // Runs the building steps; on success builds the menu (with menuFlag) and marks the set-up done.
  void finishFormat(bool menuFlag, std::string& errorText, const std::function<void()>& build);
  void initGrid(LayoutVariant variant, bool createFields);
  std::vector<platform::GridColumn> buildColumns(const std::vector<LayoutEntry>& entries, const LayoutLists& lists,
                                                 LayoutVariant variant, int& visibleTotal);
  platform::GridColumn buildColumn(const LayoutEntry& entry, const LayoutLists& lists, std::size_t j,
                                   LayoutVariant variant, int& visibleTotal);
  std::vector<FieldPlan> planFields(const std::vector<LayoutEntry>& entries, const LayoutLists& lists,
                                    LayoutVariant variant);
  void createDataSet(const std::vector<FieldPlan>& fields);
  void applyHints();
  void applyFrozenColumns();
  void gridEnter();
  void gridExit();
  std::vector<LayoutEntry> layoutEntries() const;
  void onGridPopup();
  void addPopupMenuCol(QMenu* submenu);
  void toggleColumn(QAction* item);
  void menuItemClick(QAction* item);
  void setTitleColour(platform::TColor colour);
  // The first grid column with this title caption, -1 when none.
  int columnOfCaption(const std::string& caption) const;
  bool exportGrid(platform::DataGrid* grid, const std::string& suggestedName, int kind);

  QPointer<platform::DataGrid> grid_;
  platform::DataSet ownDataSet_;
  platform::DataSet* ds_ = &ownDataSet_;
  TGridParam param_;
  std::unique_ptr<QMenu> menu_;
  std::string nodeHead_;
  std::vector<std::string> gridMenu_;
};

}  // namespace cashgate
