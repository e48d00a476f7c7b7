// The formatter's popup menu: the host's items, the export and print items
// of [GridMenu], and the submenu that shows and hides columns.
#include <QAction>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_ini.h"
#include "cashgate/grid/format_db_grid.h"
#include "cashgate/grid/grid_error_log.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"

namespace cashgate {
namespace {

// BuildGridMenu needs exactly this many entries: nine or eleven leave the popup menu without its
// export and print items.
constexpr std::size_t kGridMenuEntries = 10;

// The object name, not the caption, is what menuItemClick and SetMenuItemEnabled go by, since the
// caption comes from Bank.ini and may be any text.
QAction* namedAction(QMenu& menu, const std::string& caption, const char* name) {
  QAction* action = menu.addAction(QString::fromStdString(caption));
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

}  // namespace

// Copies the host's items instead of sharing them, so disabling a copy leaves the host's own item
// alone. The enabled state is taken once, here. New items go to the end of the menu, so this must
// run before BuildGridMenu for the host's items to come first.
void TFormatDBGrid::SetGridPopupMenu(QMenu* hostMenu) {
  if (!hostMenu) return;
  for (QAction* source : hostMenu->actions()) {
    if (source->isSeparator()) {
      menu_->addSeparator();
      continue;
    }
    QAction* copy = menu_->addAction(source->text());
    copy->setObjectName(source->objectName());
    copy->setEnabled(source->isEnabled());
    // Triggering the source runs whatever the host has connected to its own item.
    connect(copy, &QAction::triggered, source, &QAction::trigger);
  }
}

void TFormatDBGrid::BuildGridMenu() {
  std::vector<std::string> values = ReadSectionValues("GridMenu");
  if (values.size() != kGridMenuEntries) return;
  for (std::string& value : values) value = platform::Trim(value);
  // Kept for onGridPopup, which finds the show-columns item by the second caption.
  gridMenu_ = values;
  QMenu* exports = menu_->addMenu(QString::fromStdString(values[4]));
  exports->menuAction()->setObjectName(QStringLiteral("p05"));
  QAction* items[] = {namedAction(*exports, values[5], "p0501"), namedAction(*exports, values[6], "p0502"),
                      namedAction(*exports, values[7], "p0503"), namedAction(*menu_, values[8], "p06")};
  for (QAction* item : items) connect(item, &QAction::triggered, this, [this, item] { menuItemClick(item); });
  if (grid_) grid_->setPopupMenu(menu_.get());
  // Qt::UniqueConnection keeps a second call from making onGridPopup run twice for each opening.
  connect(menu_.get(), &QMenu::aboutToShow, this, &TFormatDBGrid::onGridPopup, Qt::UniqueConnection);
}

// Looks at top-level items only, so "p06" can be reached but "p0501" in the export submenu cannot.
// Case is ignored, and the first match ends the search.
void TFormatDBGrid::SetMenuItemEnabled(std::string_view name, bool enabled) {
  for (QAction* action : menu_->actions()) {
    if (platform::sameTextAscii(action->objectName().toStdString(), name)) {
      action->setEnabled(enabled);
      return;
    }
  }
}

// Refills the columns submenu each time the menu opens. The item is known by its caption matching
// the second [GridMenu] entry, and its submenu is made on the first opening and reused later.
void TFormatDBGrid::onGridPopup() {
  for (QAction* action : menu_->actions()) {
    if (gridMenu_.size() < 2 || action->text().toStdString() != gridMenu_[1]) continue;
    QMenu* submenu = action->menu();
    if (!submenu) {
      submenu = new QMenu(menu_.get());
      submenu->setObjectName(action->objectName());
      action->setMenu(submenu);
    }
    addPopupMenuCol(submenu);
    return;
  }
}

void TFormatDBGrid::addPopupMenuCol(QMenu* submenu) {
  const std::vector<LayoutEntry> entries = layoutEntries();
  // splitLayoutLists throws for fewer than nine entries, so that case is left before the old items
  // are cleared.
  if (entries.size() < kLayoutLists) return;
  const LayoutLists lists = splitLayoutLists(entries);
  submenu->clear();
  for (std::size_t i = kLayoutLists; i < entries.size(); ++i) {
    const std::size_t j = i - kLayoutLists;
    // The catch sits inside the loop, so a list that is too short costs only the columns it does
    // not reach.
    try {
      if (j < lists.ColWidth.size() && lists.ColWidth[j] == "0") continue;
      // The tick shows whether the column is shown now, not how Bank.ini
      // starts it: a column hidden here must be able to come back.
      const int column = grid_ ? columnOfCaption(entries[i].value) : -1;
      const bool shown = column >= 0 ? grid_->column(column).visible : layoutItem(lists.ColVisual, j) != "0";
      QAction* item = submenu->addAction(QString::fromStdString(entries[i].value));
      // Entry i = 9 is the first column, so under "TBItem2" it is named "TBItem27" and the next
      // one "TBItem28". Skipped columns leave gaps in the numbers.
      item->setObjectName(submenu->objectName() + QString::number(i - 2));
      item->setCheckable(true);
      item->setChecked(shown);
      connect(item, &QAction::triggered, this, [this, item] { toggleColumn(item); });
    } catch (const std::exception& error) {
      WriteErrorLog(std::string("uQDBGrid -> ADDPopupMenuCol-> 右键菜单[显示列]数据提取失败") + error.what());
    }
  }
}

// Gives the first match, so of two columns with the same caption only the first can be toggled; -1
// when there is no grid or no match.
int TFormatDBGrid::columnOfCaption(const std::string& caption) const {
  for (int i = 0; grid_ && i < grid_->columnCount(); ++i) {
    if (grid_->column(i).caption == caption) return i;
  }
  return -1;
}

void TFormatDBGrid::toggleColumn(QAction* item) {
  if (!grid_) return;
  // Qt has already turned the check mark over.
  const int column = columnOfCaption(item->text().toStdString());
  if (column >= 0) grid_->setColumnVisible(column, item->isChecked());
}

void TFormatDBGrid::menuItemClick(QAction* item) {
  const QString name = item->objectName();
  if (name == QLatin1String("p0501")) {
    ExportGridToExcel(grid_, {});
  } else if (name == QLatin1String("p0502")) {
    ExportGridToHTML(grid_, {});
  } else if (name == QLatin1String("p0503")) {
    ExportGridToText(grid_, {});
  } else if (name == QLatin1String("p06")) {
    Print({});
  }
}

}  // namespace cashgate
