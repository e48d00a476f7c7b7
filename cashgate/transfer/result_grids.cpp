/*
 * Keeps six grids and their formatters in parallel arrays, with the ResultGrid value as the index
 * into both. Format() ties each grid to its formatter's data set and then adds the code lists;
 * ShowRows() copies a query's rows into that same data set, so the grid needs no new binding.
 * Show() changes which grid is visible and records it in shown_, which Scroll() works on. The
 * details' filter choice is kept in detailsFilter_ and applied again whenever new details arrive.
 */
#include "cashgate/transfer/result_grids.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "cashgate/core/bank_ini.h"
#include "cashgate/grid/format_db_grid.h"
#include "platform/grid/data_grid.h"

namespace cashgate {
namespace {

// In the order of the ResultGrid values, since Format() turns the position back into a kind. The
// constructor sets these as object names.
constexpr const char* kGridNames[] = {"DBMoreGrid", "DBMoneyGrid", "DBCardMoneyGrid",
                                      "DBRateMoreGrid", "DBMarketGrid", "DBInMoreGrid"};

// A column and the Bank.ini sections of its codes and their texts.
struct CodeList {
  // The grid column is found by this field name; the two sections are paired by position, first id
  // with first value.
  const char* field;
  const char* ids;
  const char* values;
};

const CodeList kCardID{"CardIDType", "CardID", "CardIDValue"};
const CodeList kBusiness{"BusinType", "BusinessID", "BusinessValue"};
const CodeList kMoneySty{"MoneySty", "MoneyStyID", "MoneyStyValue"};
const CodeList kWaterState{"WaterState", "WaterStateID", "WaterStateValue"};
const CodeList kTradeType{"TradeType", "TradeTypeID", "TradeTypeValue"};
const CodeList kCheckState{"CheckState", "CheckStateID", "CheckStateValue"};
const CodeList kMoneyType{"MoneyType", "MoneyTypeID", "MoneyTypeValue"};
const CodeList kTradeStart{"TradeStart", "TradeStartID", "TradeStartValue"};
// Works on the same field as kTradeType but takes its texts from other sections, so the exchange
// grid words its trade types separately.
const CodeList kRateType{"TradeType", "RateTypeID", "RateTypeValue"};
const CodeList kBaseMoneyType{"BaseMoneyType", "MoneyTypeID", "MoneyTypeValue"};
const CodeList kSign{"Sign", "MoneyTypeID", "MoneyTypeValue"};
const CodeList kDealState{"DealState", "ProcessStateID", "ProcessStateValue"};
const CodeList kInOutStart{"InOutStart", "InOutStartID", "InOutStartValue"};

const std::vector<CodeList>& codeListsOf(ResultGrid kind) {
  static const std::vector<CodeList> details{kCardID, kBusiness, kMoneySty, kWaterState,
                                             kTradeType, kCheckState, kMoneyType, kTradeStart};
  static const std::vector<CodeList> balances{kMoneyType};
  static const std::vector<CodeList> exchange{kRateType, kBusiness, kMoneySty, kBaseMoneyType, kSign,
                                              kMoneyType, kWaterState, kDealState, kCheckState};
  static const std::vector<CodeList> applications{kTradeType, kBusiness, kMoneySty, kMoneyType,
                                                  kCheckState, kCardID, kInOutStart};
  static const std::vector<CodeList> none;
  switch (kind) {
    case ResultGrid::Details: return details;
    case ResultGrid::Money:
    case ResultGrid::CardMoney: return balances;
    case ResultGrid::RateMore: return exchange;
    case ResultGrid::InMore: return applications;
    case ResultGrid::Market: return none;
  }
  return none;
}

}  // namespace

ResultGrids::ResultGrids(QWidget* parent) : QWidget(parent) {
  for (std::size_t i = 0; i < grids_.size(); ++i) {
    grids_[i] = new platform::DataGrid(this);
    grids_[i]->setObjectName(kGridNames[i]);
    grids_[i]->setVisible(i == 0);
    formatters_[i] = std::make_unique<TFormatDBGrid>();
  }
}

// Defined here because the header only forward-declares TFormatDBGrid, and unique_ptr needs the
// complete type to delete it.
ResultGrids::~ResultGrids() = default;

platform::DataSet& ResultGrids::rows(ResultGrid kind) const { return *formatter(kind).ClientDataSet(); }

void ResultGrids::Format(QMenu* hostMenu) {
  for (std::size_t i = 0; i < grids_.size(); ++i) {
    TFormatDBGrid& formatter = *formatters_[i];
    const auto kind = static_cast<ResultGrid>(i);
    formatter.SetNodeHead("Money");
    if (kind == ResultGrid::Details || kind == ResultGrid::InMore) formatter.SpaceColFlag = false;
    if (kind == ResultGrid::Details) formatter.SetGridPopupMenu(hostMenu);
    std::string error;
    formatter.FormatDBGrid(grids_[i], true, error, false, true);
    grids_[i]->setDataSet(formatter.ClientDataSet());
  }
  // Runs after the loop, because it finds columns by field name in grids that have been formatted.
  applyCodeLists();
}

void ResultGrids::applyCodeLists() {
  for (std::size_t i = 0; i < grids_.size(); ++i) {
    platform::DataGrid* grid = grids_[i];
    for (const CodeList& list : codeListsOf(static_cast<ResultGrid>(i))) {
      const int column = grid->columnOfField(list.field);
      // A grid without this column simply goes without the list.
      if (column < 0) continue;
      const std::vector<std::string> ids = ReadSectionValues(list.ids);
      const std::vector<std::string> values = ReadSectionValues(list.values);
      platform::GridColumn settings = grid->column(column);
      // Emptied first, so that a second call does not append the same pairs again.
      settings.lookup.clear();
      // Stops at the shorter section: three ids with two values give two pairs, and the third id
      // gets no text.
      for (std::size_t k = 0; k < std::min(ids.size(), values.size()); ++k) settings.lookup.emplace_back(ids[k], values[k]);
      grid->setColumn(column, settings);
    }
  }
}

void ResultGrids::Show(ResultGrid kind) {
  shown_ = kind;
  for (std::size_t i = 0; i < grids_.size(); ++i) grids_[i]->setVisible(i == index(kind));
}

void ResultGrids::ShowRows(ResultGrid kind, const platform::DataSet& rows) {
  platform::DataSet& shownRows = this->rows(kind);
  shownRows.copyFrom(rows);
  if (kind == ResultGrid::Details) FilterDetails(detailsFilter_);
}

void ResultGrids::FilterDetails(int tab) {
  // Kept before the check for rows, so a tab chosen while the details are closed takes effect at
  // the next ShowRows().
  detailsFilter_ = tab;
  platform::DataSet& details = rows(ResultGrid::Details);
  if (!details.active()) return;
  // Rows without a direction column cannot be told apart: they all stay.
  if (tab == 0 || details.fieldIndex("TRADETYPE") < 0) {
    details.setFiltered(false);
    return;
  }
  details.setFilter(tab == 1 ? "TRADETYPE='1'" : "TRADETYPE='0'");
  details.setFiltered(true);
}

void ResultGrids::Scroll(Move move) {
  QTableView* view = grid(shown_)->view();
  QScrollBar* bar = view->horizontalScrollBar();
  const QHeaderView* header = view->horizontalHeader();
  const int now = bar->value();
  // Left edges of the visible columns in the order seen on screen, hence ascending. With edges 0,
  // 80 and 200 and the bar at 100, ColumnLeft goes to 80 and ColumnRight to 200; from 80,
  // ColumnLeft goes on to 0, since the comparison is strict.
  std::vector<int> starts;
  for (int visual = 0; visual < header->count(); ++visual) {
    const int logical = header->logicalIndex(visual);
    if (!header->isSectionHidden(logical)) starts.push_back(header->sectionPosition(logical));
  }
  int target = now;
  switch (move) {
    case FarLeft: target = bar->minimum(); break;
    case FarRight: target = bar->maximum(); break;
    case ColumnLeft: {
      // Searched from the right, so the first match is the nearest edge before the current
      // position.
      const auto before = std::find_if(starts.rbegin(), starts.rend(), [now](int start) { return start < now; });
      target = before == starts.rend() ? bar->minimum() : *before;
      break;
    }
    case ColumnRight: {
      const auto after = std::find_if(starts.begin(), starts.end(), [now](int start) { return start > now; });
      target = after == starts.end() ? bar->maximum() : *after;
      break;
    }
  }
  // A column near the right end can start beyond the bar's maximum.
  bar->setValue(std::clamp(target, bar->minimum(), bar->maximum()));
}

void ResultGrids::FitColumns(ResultGrid kind) {
  platform::DataGrid* fitted = grid(kind);
  platform::GridOptions options = fitted->options();
  options.autoWidth = true;
  fitted->setOptions(options);
}

void ResultGrids::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Hidden grids are resized too, so Show() has no geometry to set.
  for (platform::DataGrid* grid : grids_) grid->setGeometry(rect());
}

}  // namespace cashgate
