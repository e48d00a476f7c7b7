/*
 * Makes up financing query results and packs them into the binary dataset stream that QueryData
 * returns. A function code selects a column list, and each cell is computed from its column name
 * and row number, so the same query gives the same bytes each time. queryResultStream() decides
 * which rows the parameters ask for, dataPacket() writes the columns and rows, and an outer
 * wrapper names the dataset. Integers and lengths are written low byte first.
 */
#include "testbed/middleware/query_datasets.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>

namespace testbed {
namespace {

// Field types of the dataset data packet.
enum : std::uint8_t { kString = 1, kInteger = 2, kFloat = 3, kDate = 4 };

// The type does double duty: it is written into the packet header and it selects how the column's
// cells are encoded.
struct Column {
  const char* name;
  std::uint8_t type;
};


const std::map<std::string, std::vector<Column>>& datasets() {
  // The column order here is the order on the wire. A list with a single column is treated as a
  // one-row result by queryResultStream(), so a new one-column dataset will not follow the row
  // setting.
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
  // Low byte first whatever the host's byte order: 258 in two bytes becomes 02 01. Higher bytes
  // that do not fit are dropped, so the width must suit the value.
  void little(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  void real(double value) {
    std::uint64_t bits = 0;
    // memcpy reads the bit pattern without breaking the aliasing rules; the bits then go out like
    // an integer.
    std::memcpy(&bits, &value, 8);
    little(bits, 8);
  }
  // The length counts bytes, not characters, which matters for the Chinese texts. "dsOne" with a
  // two-byte length is 05 00 and then five bytes.
  void text(const std::string& bytes, int lengthBytes) {
    little(bytes.size(), lengthBytes);
    out += bytes;
  }
  std::string out;
};

bool endsWith(const std::string& text, const char* tail) {
  // The size check in the next line keeps the subtraction from wrapping when the text is shorter
  // than the tail.
  const std::size_t n = std::strlen(tail);
  return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// The wares the demo trades: kind, name, code and guide price.
struct Ware {
  const char* kind;
  const char* name;
  const char* code;
  double price;
};
constexpr Ware kWares[] = {
    {"RB", "螺纹钢", "W101", 3850}, {"CU", "电解铜", "W102", 68500}, {"SR", "白砂糖", "W103", 5620},
    {"AL", "铝锭", "W104", 18900},  {"ZN", "锌锭", "W105", 22150},  {"CF", "棉花", "W106", 15300},
    {"RU", "天然橡胶", "W107", 13200}, {"A", "黄大豆", "W108", 4480},
};
constexpr int kWareCount = static_cast<int>(std::size(kWares));
// Rows beyond the table start over: with eight wares, row 8 is the first ware again. Name, kind,
// code and price of a row all come from here and therefore agree.
const Ware& wareOf(int row) { return kWares[row % kWareCount]; }

// The value of a "NAME=value" parameter; empty when absent.
std::string paramValue(const std::vector<std::string>& params, const std::string& name) {
  // The equals sign is part of the comparison, so a longer name with the same beginning does not
  // match. The first match wins, and "REQBILL=" reads the same as a missing parameter.
  for (const std::string& item : params)
    if (item.compare(0, name.size() + 1, name + "=") == 0) return item.substr(name.size() + 1);
  return {};
}

// What rows a query describes: the row number, and the application the details belong to.
struct RowContext {
  int row;
  std::string reqBill;  // a detail query's REQBILL; empty for other queries
};

// Pads but does not cut: 7 gives "07" and 100 gives "100".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A value that reads like the column's content.
std::string textValue(const std::string& column, const RowContext& at) {
  static const char* depots[] = {"上海一号库", "天津港库", "广州南沙库", "宁波北仑库"};
  static const char* states[] = {"已受理", "审核中", "已放款"};
  static const char* kinds[] = {"A", "B", "C"};
  const int row = at.row;
  // Numbering shown to the user starts at 1, while rows start at 0.
  const std::string n = twoDigits(row + 1);
  if (column == "WARENAME") return wareOf(row).name;
  if (column == "DEPOTNAME") return depots[row % 4];
  if (column == "STATE") return states[row % 3];
  if (column == "TRADETYPE") return kinds[row % 3];
  if (column == "WAREKINDID") return wareOf(row).kind;
  if (column == "WAREID") return wareOf(row).code;
  if (column == "FIRMID") return "F001";
  if (column == "OPTYPE") return row % 2 ? "还款" : "放款";
  if (column == "MEMO") return "第" + std::to_string(row + 1) + "笔";
  // Detail rows repeat the application that was asked for, so they link back to it. Elsewhere row
  // 0 makes up "RZ20260301".
  if (column == "REQBILL") return at.reqBill.empty() ? "RZ202603" + n : at.reqBill;
  // Ware number, then row number: row 8 wraps to ware 01 and gives "CD20260109", which keeps bills
  // of the same ware apart.
  if (column == "SOURCEBILLID") return "CD2026" + twoDigits(row % kWareCount + 1) + n;
  // The first two letters of the column start the number, so row 0 gives "SE202601" for SETNO and
  // "WS202601" for WSETNO.
  if (column == "SETNO" || column == "WSETNO") return column.substr(0, 2) + "2026" + n;
  return column + n;
}

double numberValue(const std::string& column, int row) {
  if (column == "PRICE" || column == "AVGPRICE") return wareOf(row).price;
  if (column == "RATIO") return 70;
  // Quantities run 5, 10, 15, 20 and repeat. The two money rules below use the same formula, so
  // the amounts fit the quantity and price shown in the row.
  if (endsWith(column, "NUM")) return 5.0 * (row % 4 + 1);
  // A fifth of quantity times price: row 0 has 5 at 3850, so the deposit is 3850 and the full
  // payment 19250.
  if (column == "B_SETBAILMONEY" || column == "SETBAILMONEY") return 0.2 * 5.0 * (row % 4 + 1) * wareOf(row).price;
  if (column == "B_SJSETMONEY" || column == "LLSETMONEY" || column == "MUSTPAYSETMONEY")
    return 5.0 * (row % 4 + 1) * wareOf(row).price;  // a payment: quantity times price
  // Remaining amounts grow with the row and keep a fraction, 100000.25 and then 200000.5, so
  // decimals are exercised.
  return 100000.25 * (row + 1);
}

// Days from 1899-12-30: 2026-03-01 and the days after it.
double dateValue(int row) { return 46082.0 + row; }

// Rows firstRow to firstRow + rows - 1.
std::string dataPacket(const std::vector<Column>& columns, int firstRow, int rows, const std::string& reqBill) {
  // Column descriptions come first, then the row count, then the cells row by row. Cells carry no
  // column name, so they must follow the order of the descriptions.
  Sink sink;
  sink.out = "CGDP";
  sink.little(1, 1);
  sink.little(columns.size(), 2);
  for (const Column& column : columns) {
    sink.little(column.type, 1);
    // Strings announce a size of 30 and other types 0; the texts written below are not cut to it.
    sink.little(column.type == kString ? 30 : 0, 4);
    sink.text(column.name, 2);
  }
  sink.little(static_cast<std::uint64_t>(rows), 4);
  for (int row = firstRow; row < firstRow + rows; ++row)
    for (const Column& column : columns) {
      sink.little(1, 1);
      switch (column.type) {
        // Cell texts have a four-byte length, while column names have a two-byte one.
        case kString: sink.text(textValue(column.name, {row, reqBill}), 4); break;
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
    // Taken from the dataset table, so the list cannot drift from what is served; the map yields
    // the codes in ascending order.
    for (const auto& [code, columns] : datasets()) out.push_back(code);
    return out;
  }();
  return codes;
}

std::string queryResultStream(const std::string& functionCode, const std::vector<std::string>& params, int rows) {
  const auto found = datasets().find(functionCode);
  // The empty result tells the server that this code is not a financing query.
  if (found == datasets().end()) return {};
  std::string packet;
  if (functionCode == "71014") {  // the guide price of the asked ware kind; no row for a kind it does not trade
    // The row number doubles as the ware index: "CU" is found at 1, so row 1 is written with the
    // price 68500. An unknown or missing kind ends at 8 and gives a packet with columns but no
    // rows.
    const std::string kind = paramValue(params, "WAREKINDID");
    int ware = 0;
    while (ware < kWareCount && kind != kWares[ware].kind) ++ware;
    packet = dataPacket(found->second, ware, ware < kWareCount ? 1 : 0, {});
  } else if (found->second.size() == 1) {  // the ratio: one row
    packet = dataPacket(found->second, 0, 1, {});
  } else if (const std::string reqBill = paramValue(params, "REQBILL"); reqBill.empty()) {
    packet = dataPacket(found->second, 0, rows, {});
  } else if (functionCode == "71009" || functionCode == "71011") {  // the details of one application
    // Details are a list, so they follow the row setting, and each row carries the asked REQBILL.
    packet = dataPacket(found->second, 0, rows, reqBill);
  } else {  // the one application asked for
    // The row is built as row 0 whichever application was asked for; just its REQBILL follows the
    // request.
    packet = dataPacket(found->second, 0, 1, reqBill);
  }
  Sink sink;
  sink.out = "CGDS";
  sink.little(1, 1);
  sink.little(1, 2);
  sink.text("dsOne", 2);
  // The packet's length takes four bytes because many rows can exceed the 65535 that two bytes
  // hold.
  sink.text(packet, 4);
  return sink.out;
}

}  // namespace testbed
