#pragma once
// The records the dictionary file's items and entries are read into.
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace loanwell {

// An entry of a "Dict" or "String" item.
struct TDictItem {
  std::string Code;
  std::string Desc;  // word-replaced
};

// The field types a grid column's FieldType number maps to.
enum class TGridFieldType { ftString, ftInteger, ftFloat, ftCurrency, ftBoolean, ftDate, ftTime, ftDateTime, ftMemo, ftGraphic };

// One column of a "Grid" item; texts are cut to their widths in GBK bytes.
struct TGridColumnItem {
  std::string AEntityID;    // 30, upper
  std::string TableName;    // 60, upper
  std::string FieldName;    // 30, upper: the dataset field shown
  std::string FieldDesc;    // 100, upper and word-replaced: the caption
  std::string DataField;    // 100, upper
  bool Visible = false;
  bool SysVisible = false;
  int32_t ColIndex = 0;     // 1 ascending, 2 descending
  int32_t ColWidth = 80;
  TGridFieldType FieldType = TGridFieldType::ftString;
  int32_t FieldSize = 30;
  uint8_t Alignment = 2;    // 0 left, 1 right, 2 centre
  uint8_t CalcType = 0;     // footer summary
  std::string DisplayFormat;  // 30
  std::string DictCode;       // 30
  std::string ColFont;        // 100
  int32_t ColKind = 0;
  std::string ColButtonBMP;   // 100
  bool ColFilter = false;
  std::string ColColor;       // 30
};

// An entry of a "FunctionCode" item; loaded and kept, looked up by nobody.
struct TFunctionCodeItem {
  std::string FunctionCode;   // 50, upper
  std::string FunctionAlias;  // 50, upper
  std::string FunctionName;   // 100
  std::string ProtocolID;     // 30, upper
  std::string FormID;         // 100, upper
  std::string FormCaption;    // 100, trimmed
  std::string GridID;         // 30, upper
  std::string Comm1, Comm2, Comm3;  // 100 each
};

// One item of a section with its entries in file order.
template <class Entry>
struct TItemInfo {
  std::string Code;
  std::string Name;
  bool AllowEdit = false;
  int32_t Count = 0;
  pugi::xml_node Node;  // the item's element in its manager's document
  std::vector<Entry> Items;
};

using TDictInfo = TItemInfo<TDictItem>;
using TGridInfo = TItemInfo<TGridColumnItem>;
using TFunctionCodeInfo = TItemInfo<TFunctionCodeItem>;

}  // namespace loanwell
