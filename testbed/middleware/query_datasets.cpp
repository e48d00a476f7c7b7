#include "testbed/middleware/query_datasets.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace testbed {
namespace {

// Field types of the dataset data packet.
enum : std::uint8_t { kString = 1, kInteger = 2, kFloat = 3, kDate = 4 };

struct Column {
  const char* name;
  std::uint8_t type;
};

constexpr int kRows = 3;

const std::map<std::string, std::vector<Column>>& datasets() {
  static const std::map<std::string, std::vector<Column>> all = {
      {"71001", {{"CHECK", kInteger}, {"SOURCEBILLID", kString}, {"WAREKINDID", kString}, {"WARENAME", kString},
                 {"NUM", kFloat}, {"DEPOTNAME", kString}, {"BILLDATE", kDate}}},
      {"71003", {{"WSETDATE", kDate}, {"WSETNO", kString}, {"WAREID", kString}, {"WSETNUM", kFloat},
                 {"AVGPRICE", kFloat}, {"LLSETMONEY", kFloat}, {"SETBAILMONEY", kFloat}, {"MUSTPAYSETMONEY", kFloat},
                 {"TRADETYPE", kString}}},
      {"71004", {{"WSETDATE", kDate}, {"WSETNO", kString}, {"WAREID", kString}, {"WSETNUM", kFloat},
                 {"APPLYDATE", kDate}, {"STATE", kString}}},
      {"71005", {{"SETDATE", kDate}, {"SETNO", kString}, {"WAREID", kString}, {"SETNUM", kFloat}, {"AVGPRICE", kFloat},
                 {"B_SJSETMONEY", kFloat}, {"B_SETBAILMONEY", kFloat}, {"TRADETYPE", kString}}},
      {"71007", {{"SOURCEBILLID", kString}, {"WARENAME", kString}, {"NUM", kFloat}, {"DEPOTNAME", kString}}},
      {"71008", {{"REQBILL", kString}, {"REQDATE", kDate}, {"WARENAME", kString}, {"NUM", kFloat},
                 {"APPLYMONEY", kFloat}, {"STATE", kString}}},
      {"71009", {{"REQBILL", kString}, {"SOURCEBILLID", kString}, {"WARENAME", kString}, {"NUM", kFloat},
                 {"PRICE", kFloat}}},
      {"71010", {{"REQBILL", kString}, {"REQDATE", kDate}, {"SETNO", kString}, {"WAREID", kString},
                 {"APPLYMONEY", kFloat}, {"STATE", kString}}},
      {"71011", {{"REQBILL", kString}, {"SETDATE", kDate}, {"SETNO", kString}, {"WAREID", kString},
                 {"SETNUM", kFloat}, {"AVGPRICE", kFloat}}},
      {"71012", {{"FIRMID", kString}, {"FINANCINGMONEY", kFloat}, {"USEDMONEY", kFloat}, {"BALANCE", kFloat},
                 {"INTEREST", kFloat}}},
      {"71013", {{"OPDATE", kDate}, {"OPTYPE", kString}, {"MONEY", kFloat}, {"BALANCE", kFloat}, {"MEMO", kString}}},
      {"71014", {{"PRICE", kFloat}}},
      {"71015", {{"RATIO", kFloat}}},
      {"71017", {{"REQBILL", kString}, {"SETDATE", kDate}, {"SETNO", kString}, {"WAREID", kString},
                 {"SETNUM", kFloat}, {"APPLYMONEY", kFloat}, {"STATE", kString}}},
  };
  return all;
}

class Sink {
 public:
  void little(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  void real(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    little(bits, 8);
  }
  void text(const std::string& bytes, int lengthBytes) {
    little(bytes.size(), lengthBytes);
    out += bytes;
  }
  std::string out;
};

bool endsWith(const std::string& text, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// A value that reads like the column's content; row counts from 0.
std::string textValue(const std::string& column, int row) {
  static const char* wares[] = {"螺纹钢", "电解铜", "白砂糖"};
  static const char* depots[] = {"上海一号库", "天津港库", "广州南沙库"};
  static const char* states[] = {"已受理", "审核中", "已放款"};
  static const char* kinds[] = {"A", "B", "C"};
  const std::string n = std::to_string(row + 1);
  if (column == "WARENAME") return wares[row % 3];
  if (column == "DEPOTNAME") return depots[row % 3];
  if (column == "STATE") return states[row % 3];
  if (column == "TRADETYPE") return kinds[row % 3];
  if (column == "WAREKINDID") return "K0" + n;
  if (column == "WAREID") return "W10" + n;
  if (column == "FIRMID") return "F001";
  if (column == "OPTYPE") return row % 2 ? "还款" : "放款";
  if (column == "MEMO") return "第" + n + "笔";
  if (column == "REQBILL") return "RZ2026030" + n;
  if (endsWith(column, "NO") || column == "SOURCEBILLID") return column.substr(0, 2) + "00" + n;
  return column + n;
}

double numberValue(const std::string& column, int row) {
  if (column == "PRICE" || column == "AVGPRICE") return 4200.5 + 10 * row;
  if (column == "RATIO") return 70;
  if (endsWith(column, "NUM")) return 10.0 * (row + 1);
  return 100000.25 * (row + 1);
}

// Days from 1899-12-30: 2026-03-01 and the days after it.
double dateValue(int row) { return 46082.0 + row; }

std::string dataPacket(const std::vector<Column>& columns, int rows) {
  Sink sink;
  sink.out = "CGDP";
  sink.little(1, 1);
  sink.little(columns.size(), 2);
  for (const Column& column : columns) {
    sink.little(column.type, 1);
    sink.little(column.type == kString ? 30 : 0, 4);
    sink.text(column.name, 2);
  }
  sink.little(static_cast<std::uint64_t>(rows), 4);
  for (int row = 0; row < rows; ++row)
    for (const Column& column : columns) {
      sink.little(1, 1);
      switch (column.type) {
        case kString: sink.text(textValue(column.name, row), 4); break;
        case kInteger: sink.little(0, 8); break;
        case kFloat: sink.real(numberValue(column.name, row)); break;
        case kDate: sink.real(dateValue(row)); break;
      }
    }
  return sink.out;
}

}  // namespace

const std::vector<std::string>& financingFunctionCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> out;
    for (const auto& [code, columns] : datasets()) out.push_back(code);
    return out;
  }();
  return codes;
}

std::string queryResultStream(const std::string& functionCode) {
  const auto found = datasets().find(functionCode);
  if (found == datasets().end()) return {};
  const bool single = found->second.size() == 1;  // a price or a ratio: one row
  Sink sink;
  sink.out = "CGDS";
  sink.little(1, 1);
  sink.little(1, 2);
  sink.text("dsOne", 2);
  sink.text(dataPacket(found->second, single ? 1 : kRows), 4);
  return sink.out;
}

}  // namespace testbed
