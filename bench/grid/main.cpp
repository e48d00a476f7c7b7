// The data grid over 100,000 rows: building it and painting its first
// screen, filtering it by a column, and exporting every row to each format,
// each beside the same work done by a bare Qt table view over a plain model
// of the same rows.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "bench/milliseconds_reporter.h"
#include "platform/data/data_set.h"
#include "platform/grid/data_grid.h"
#include "platform/grid/export_table.h"
#include "platform/grid/export_writers.h"

namespace bench {
namespace {

using namespace platform;

constexpr int kRows = 100000;
constexpr int kColumns = 5;

// Row i: ID, name, amount, currency code, check flag.
DataPacket ledger() {
  DataPacket packet;
  packet.fields = {{"ID", FieldType::Integer}, {"Name", FieldType::String, 40},
                   {"Amount", FieldType::Float}, {"Kind", FieldType::String, 1}, {"Flag", FieldType::String, 1}};
  for (int i = 0; i < kRows; ++i) {
    packet.rows.push_back({FieldValue{int64_t{i + 1}}, FieldValue{"客户" + std::to_string(i)}, FieldValue{i * 0.25},
                           FieldValue{std::to_string(i % 3)}, FieldValue{std::string(i % 5 == 0 ? "1" : "0")}});
  }
  return packet;
}

DataSet& dataSet() {
  static DataSet ds = [] {
    DataSet out;
    out.setDataPacket(ledger());
    return out;
  }();
  return ds;
}

std::vector<GridColumn> columns() {
  const char* fields[] = {"ID", "Name", "Amount", "Kind", "Flag"};
  const char* captions[] = {"编号", "名称", "金额", "币种", "选择"};
  std::vector<GridColumn> out(kColumns);
  for (int c = 0; c < kColumns; ++c) {
    out[static_cast<size_t>(c)].fieldName = fields[c];
    out[static_cast<size_t>(c)].caption = captions[c];
    out[static_cast<size_t>(c)].width = 110;
  }
  out[2].displayFormat = "#,##0.00";
  out[2].alignment = TAlignment::taRightJustify;
  out[2].footer.kind = FooterKind::Sum;
  out[0].footer.kind = FooterKind::Count;
  out[3].lookup = {{"0", "0.人民币"}, {"1", "1.美元"}, {"2", "2.港元"}};
  out[4].kind = ColumnKind::CheckBox;
  return out;
}

// The bare baseline: the same rows as plain values in a table model.
class PlainModel : public QAbstractTableModel {
 public:
  PlainModel() {
    rows_.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
      rows_.push_back({i + 1, QStringLiteral("客户%1").arg(i), i * 0.25, QString::number(i % 3),
                       QString(i % 5 == 0 ? "1" : "0")});
    }
  }
  int rowCount(const QModelIndex& = {}) const override { return kRows; }
  int columnCount(const QModelIndex& = {}) const override { return kColumns; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    switch (index.column()) {
      case 0:
        return row.id;
      case 1:
        return row.name;
      case 2:
        return row.amount;
      case 3:
        return row.kind;
      default:
        return row.flag;
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return QString::number(section);
  }
  // The grid's totals done the plain way: the row count and the amounts'
  // sum, read straight from the rows.
  QString totals() const {
    double sum = 0;
    for (const Row& row : rows_) sum += row.amount;
    return QString::number(rows_.size()) + ' ' + QString::number(sum, 'f', 2);
  }

 private:
  struct Row {
    int id;
    QString name;
    double amount;
    QString kind, flag;
  };
  std::vector<Row> rows_;
};

PlainModel& plainModel() {
  static PlainModel model;
  return model;
}

// The plain model's rows handed to the same writers, as its display texts.
class PlainTable final : public ExportTable {
 public:
  explicit PlainTable(const QAbstractItemModel& model) : model_(model) {
    for (int c = 0; c < kColumns; ++c) {
      ExportColumn column;
      column.caption = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
      columns_.push_back(column);
    }
  }
  const std::vector<ExportColumn>& columns() const override { return columns_; }
  int rowCount() const override { return model_.rowCount(); }
  std::string text(int row, int column) const override {
    return model_.data(model_.index(row, column), Qt::DisplayRole).toString().toStdString();
  }
  std::optional<ExportNumber> number(int, int) const override { return std::nullopt; }
  bool hasFooter() const override { return false; }
  std::string footer(int) const override { return {}; }

 private:
  const QAbstractItemModel& model_;
  std::vector<ExportColumn> columns_;
};

constexpr QSize kScreen(1000, 700);

// The grid as a window shows it: columns with formats and a code list, the
// rows, and with totals a footer row that sums every row.
void setUp(DataGrid& grid, bool totals) {
  GridOptions options;
  options.footerVisible = totals;
  grid.setOptions(options);
  grid.setColumns(columns());
  grid.setDataSet(&dataSet());
}

void showGrid(benchmark::State& state, bool totals) {
  for (auto _ : state) {
    DataGrid grid;
    setUp(grid, totals);
    grid.resize(kScreen);
    benchmark::DoNotOptimize(grid.grab());
  }
}

void BM_GridShow(benchmark::State& state) { showGrid(state, false); }
// Against the bare view alone this is the price of the footer over all rows;
// against the bare view that sums the same rows, the price of doing it our way.
void BM_GridShowTotals(benchmark::State& state) { showGrid(state, true); }

void bareShow(benchmark::State& state, bool totals) {
  for (auto _ : state) {
    QTableView view;
    view.setModel(&plainModel());
    view.resize(kScreen);
    if (totals) benchmark::DoNotOptimize(plainModel().totals());
    benchmark::DoNotOptimize(view.grab());
  }
}

void BM_BaselineShow(benchmark::State& state) { bareShow(state, false); }
// The bare view that also reads every row for the totals the grid's footer shows.
void BM_BaselineShowTotals(benchmark::State& state) { bareShow(state, true); }

// A user filters the currency column by one value and the grid repaints its
// rows; then clears it and every row comes back.
void BM_GridFilter(benchmark::State& state) {
  DataGrid grid;
  setUp(grid, false);
  GridOptions options = grid.options();
  options.columnFilter = true;
  grid.setOptions(options);
  GridColumn currency = grid.column(3);
  currency.filterable = true;
  grid.setColumn(3, currency);
  grid.resize(kScreen);
  benchmark::DoNotOptimize(grid.grab());
  for (auto _ : state) {
    grid.setColumnFilter(3, {"1.美元"});
    benchmark::DoNotOptimize(grid.grab());
    grid.clearColumnFilters();
    benchmark::DoNotOptimize(grid.grab());
  }
}

// The bare way: a filter proxy over the plain model, its rows those of one
// code. Each filter gets a proxy of its own: an existing proxy that changes
// its filter updates its rows in some 33,000 separate removals and takes
// seconds, which would flatter the grid.
void BM_BaselineFilter(benchmark::State& state) {
  QTableView view;
  view.resize(kScreen);
  auto filterBy = [&](const QString& code) {
    auto* proxy = new QSortFilterProxyModel(&view);
    proxy->setFilterKeyColumn(3);
    proxy->setFilterFixedString(code);
    proxy->setSourceModel(&plainModel());
    QAbstractItemModel* old = view.model();
    QItemSelectionModel* oldSelection = view.selectionModel();
    view.setModel(proxy);  // leaves the old selection model to its caller
    delete oldSelection;
    delete old;
    benchmark::DoNotOptimize(view.grab());
  };
  filterBy(QString());
  for (auto _ : state) {
    filterBy(QStringLiteral("1"));
    filterBy(QString());
  }
}

std::filesystem::path outFile(const char* name) { return std::filesystem::temp_directory_path() / name; }

using Writer = void (*)(const ExportTable&, const std::filesystem::path&);

void gridExport(benchmark::State& state, Writer writer, const char* name) {
  DataGrid grid;
  setUp(grid, true);
  for (auto _ : state) writer(GridExportTable(grid), outFile(name));
  std::filesystem::remove(outFile(name));
}

void baselineExport(benchmark::State& state, Writer writer, const char* name) {
  for (auto _ : state) writer(PlainTable(plainModel()), outFile(name));
  std::filesystem::remove(outFile(name));
}

void BM_GridExcel(benchmark::State& state) { gridExport(state, writeExcel, "bench_grid.xlsx"); }
void BM_BaselineExcel(benchmark::State& state) { baselineExport(state, writeExcel, "bench_plain.xlsx"); }
void BM_GridHtml(benchmark::State& state) { gridExport(state, writeHtml, "bench_grid.htm"); }
void BM_BaselineHtml(benchmark::State& state) { baselineExport(state, writeHtml, "bench_plain.htm"); }
void BM_GridText(benchmark::State& state) { gridExport(state, writeText, "bench_grid.txt"); }
void BM_BaselineText(benchmark::State& state) { baselineExport(state, writeText, "bench_plain.txt"); }

// The machine may be busy with other work: the median of several runs stands.
BENCHMARK(BM_BaselineShow)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_GridShow)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_GridShowTotals)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_BaselineShowTotals)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_BaselineFilter)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_GridFilter)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_BaselineExcel)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_GridExcel)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_BaselineHtml)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GridHtml)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BaselineText)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GridText)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  bench::dataSet();
  bench::plainModel();
  bench::MillisecondsReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& ms = reporter.milliseconds;
  std::printf("\n%d rows, %d columns; the goal is a ratio of 1.5 at most\n", bench::kRows, bench::kColumns);
  struct Pair {
    const char *label, *grid, *bare;
  };
  const Pair pairs[] = {{"Show", "Show", "Show"},
                        {"ShowTotals", "ShowTotals", "Show"},
                        {"Totals+sum", "ShowTotals", "ShowTotals"},
                        {"Filter", "Filter", "Filter"},
                        {"Excel", "Excel", "Excel"},
                        {"Html", "Html", "Html"},
                        {"Text", "Text", "Text"}};
  for (const auto& [label, what, baseline] : pairs) {
    const std::string grid = std::string("BM_Grid") + what, bare = std::string("BM_Baseline") + baseline;
    if (ms.count(grid) && ms.count(bare))
      std::printf("%-10s grid %8.2f ms vs bare %8.2f ms: ratio %.2f\n", label, ms[grid], ms[bare], ms[grid] / ms[bare]);
  }
  return 0;
}
