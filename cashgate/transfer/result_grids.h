#pragma once
// The grid area under the pages: six result grids, formatted from Bank.ini
// ("Money" + the grid's name), one shown at a time; the code lists that show
// a stored code as its text; the details' in/out filter; and scrolling by
// columns, the grids having no horizontal scroll bar of their own.
#include <QWidget>
#include <array>
#include <memory>

#include "cashgate/transfer/transfer_context.h"

class QMenu;

namespace platform {
class DataGrid;
class DataSet;
}

namespace cashgate {

class TFormatDBGrid;

class ResultGrids : public QWidget {
  Q_OBJECT
 public:
  enum Move { FarLeft, ColumnLeft, ColumnRight, FarRight };

  explicit ResultGrids(QWidget* parent);
  ~ResultGrids() override;

  // Formats every grid; the host menu's items join the details grid's menu.
  void Format(QMenu* hostMenu);
  platform::DataGrid* grid(ResultGrid kind) const { return grids_[index(kind)]; }
  TFormatDBGrid& formatter(ResultGrid kind) const { return *formatters_[index(kind)]; }
  platform::DataSet& rows(ResultGrid kind) const;

  void Show(ResultGrid kind);
  ResultGrid shown() const { return shown_; }
  // A query's rows in place of the grid's; the details keep their in/out filter.
  void ShowRows(ResultGrid kind, const platform::DataSet& rows);
  // 0 every transfer, 1 transfers in, 2 transfers out; only while the details hold rows.
  void FilterDetails(int tab);
  void Scroll(Move move);
  // The columns share the grid's width (the market grid).
  void FitColumns(ResultGrid kind);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  static std::size_t index(ResultGrid kind) { return static_cast<std::size_t>(kind); }
  void applyCodeLists();

  std::array<platform::DataGrid*, 6> grids_{};
  std::array<std::unique_ptr<TFormatDBGrid>, 6> formatters_;
  ResultGrid shown_ = ResultGrid::Details;
  int detailsFilter_ = 0;
};

}  // namespace cashgate
