/*
 * Supplies the XML text that the tests' builders read, and the pair of parsed dictionaries made
 * from it. GridDictionary() joins the fixed text and the menu item into one document;
 * TDictionaries keeps those bytes and parses them twice, as strings and as grids, passing
 * GrowingReplace to both. Expected values in the tests repeat what stands here (row height 21, the
 * order of the columns, the blanks around some values), so an edit here needs the matching edit
 * there.
 */
#pragma once
// A small dictionary file for the grid builder's tests: grid settings, styles,
// a code list, the popup menu's entries and a few grids whose columns each
// show one rule. Both dictionaries read the same bytes, as the parameter
// object reads one file into both.
#include <memory>
#include <string>

#include "plugins/financing/core/dict_xml.h"
#include "plugins/financing/core/grid_xml.h"

namespace loanwell::testing {

// Entries 7 to 9 differ from the rest in the fourth and fifth comma-separated parts: "True"
// instead of 1, then a 0 in the fourth, then a 0 in the fifth. The text is a whole Item element
// because GridDictionary() puts it in as it stands.
inline const std::string kGridMenus = R"(
    <Item Code="GridMenus">
      <Entry Code="1" Desc="保存表格布局,cm01,,1,1,0"/>
      <Entry Code="2" Desc="显示列,cm02,,1,1,-1"/>
      <Entry Code="3" Desc="刷新数据,cm03,,1,1,1"/>
      <Entry Code="4" Desc="自动列宽,cm04,,1,1,-1"/>
      <Entry Code="5" Desc="导出数据,cm05,,1,1,2"/>
      <Entry Code="6" Desc="导出到Excel,cm06,,1,1,3"/>
      <Entry Code="7" Desc="导出到HTML,cm07,,True,1,4"/>
      <Entry Code="8" Desc="导出到文本,cm08,,0,1,5"/>
      <Entry Code="9" Desc="打印预览,cm09,,1,0,6"/>
    </Item>)";

// The grids: "Kinds" (a column per cell kind and editor rule), "Looks" (fonts
// and colours), "Sorted", "Footers", and "Layout" (for saving).
inline std::string GridDictionary(const std::string& gridMenus = kGridMenus) {
  // The menu text goes between the last code list and the closing Dict tag, so an argument must be
  // complete Item elements, or empty for no menu item. Several values are untidy on purpose of a
  // check: " A " and " 即期 " are expected back without their blanks, and the field "check" as
  // "CHECK". "Footers" has no item under Dict, which makes it the grid that takes
  // DefaultPrivateParams; "Kinds" has one.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<Anything>
  <Dict>
    <Item Code="GridParams">
      <Entry Code="DataRowHeight" Desc="21"/>
    </Item>
    <Item Code="DefaultPrivateParams">
      <Entry Code="FooterVisible" Desc="True"/>
      <Entry Code="GridLineColor" Desc="clSilver"/>
    </Item>
    <Item Code="Kinds">
      <Entry Code="GridLines" Desc="2"/>
      <Entry Code="CellSelect" Desc="False"/>
      <Entry Code="ColumnsAutoWidth" Desc="1"/>
      <Entry Code="HideSelection" Desc="1"/>
      <Entry Code="ColumnFilterVisible" Desc="False"/>
    </Item>
    <Item Code="ResourceParam">
      <Entry Code="TickBMP" Desc="tick.bmp"/>
      <Entry Code="HeaderStyleBMP" Desc="header.bmp"/>
    </Item>
    <Item Code="HeaderStyle">
      <Entry Code="Font" Desc="黑体,10,B,0,clNavy"/>
      <Entry Code="Color" Desc="clBtnFace"/>
    </Item>
    <Item Code="Selection">
      <Entry Code="Color" Desc="clHighlight"/>
      <Entry Code="TextColor" Desc="clHighlightText"/>
    </Item>
    <Item Code="TRADETYPE">
      <Entry Code=" A " Desc=" 即期 "/>
      <Entry Code="B" Desc="挂牌"/>
    </Item>)" +
         gridMenus + R"(
  </Dict>
  <Grid>
    <Item Code="Kinds">
      <Field FieldName="check" FieldDesc="选择" Visible="1" SysVisible="1" ColKind="1"/>
      <Field FieldName="KIND" FieldDesc="类型" Visible="1" SysVisible="1" ColKind="1" DictCode="TRADETYPE" Alignment="0"/>
      <Field FieldName="PRICE" FieldDesc="价格" Visible="1" SysVisible="1" ColKind="2" DictCode="TRADETYPE" DisplayFormat="#,##0.00" Alignment="1"/>
      <Field FieldName="LINK" FieldDesc="链接" Visible="1" SysVisible="1" ColKind="2" ColButtonBMP=" http://x/ " Alignment="1"/>
      <Field FieldName="RATE" FieldDesc="进度" Visible="1" SysVisible="1" ColKind="3" Alignment="1"/>
      <Field FieldName="TICK" FieldDesc="标记" Visible="1" SysVisible="1" ColKind="4" ColButtonBMP="TickBMP"/>
      <Field FieldName="OP" FieldDesc="操作" Visible="1" SysVisible="1" ColKind="6"/>
      <Field FieldName="NOTE" FieldDesc="备注" Visible="1" SysVisible="1" ColKind="5" Alignment="1"/>
      <Field FieldName="NAME" FieldDesc=" 名称 " Visible="1" SysVisible="0" ColKind="0" Alignment="0" ColWidth="120"/>
      <Field FieldName="BARE"/>
    </Item>
    <Item Code="Looks">
      <Field FieldName="A" Visible="1" SysVisible="1" ColFont="宋体,12,bu,0,clRed"/>
      <Field FieldName="B" Visible="1" SysVisible="1" ColFont="宋体,12,bu,0,clRed"/>
      <Field FieldName="C" Visible="1" SysVisible="1" ColFont="宋体,12,bu,0,clRed" ColColor="clYellow"/>
      <Field FieldName="D" Visible="1" SysVisible="1" ColColor="$00C0FFC0"/>
    </Item>
    <Item Code="Sorted">
      <Field FieldName="A" ColIndex="0"/>
      <Field FieldName="B" ColIndex="2"/>
      <Field FieldName="C" ColIndex="3"/>
      <Field FieldName="D" ColIndex="1"/>
    </Item>
    <Item Code="Footers">
      <Field FieldName="A" CalcType="1"/>
      <Field FieldName="B" CalcType="2"/>
      <Field FieldName="C" CalcType="3"/>
      <Field FieldName="D" CalcType="4"/>
      <Field FieldName="E" CalcType="5"/>
      <Field FieldName="F" CalcType="3" DisplayFormat="#,##0.00"/>
      <Field FieldName="G" CalcType="4" DisplayFormat="#,##0.00"/>
    </Item>
    <Item Code="Layout" Name="保存">
      <Field AEntityID="Layout" FieldName="code" FieldDesc="Code 金额" DataField="code" Visible="1" SysVisible="1" ColWidth="60" FieldType="0" CalcType="1"/>
      <Field AEntityID="Layout" FieldName="MONEY" FieldDesc="金额" DataField="MONEY" Visible="1" SysVisible="1" ColIndex="2" ColWidth="90" FieldType="2" Alignment="1" CalcType="3" DisplayFormat="#,##0.00" ColFilter="1"/>
      <Field AEntityID="Layout" FieldName="HIDDEN" FieldDesc="隐藏" Visible="1" SysVisible="0" ColWidth="40" FieldType="1"/>
      <Field AEntityID="Layout" FieldName="CHECK" FieldDesc="选择" Visible="1" SysVisible="1" ColKind="1" FieldType="4"/>
    </Item>
  </Grid>
</Anything>
)";
}

// The plug-in's word replacement as a dictionary gets it: here one vague rule
// whose value holds its name, the kind that grows a text replaced twice.
inline std::string GrowingReplace(const std::string& text) {
  // The result is built apart from the input, so inserted text is not scanned again within one
  // call. "Code 金额" gives "Code 金额(元)"; a second call on that gives "Code 金额(元)(元)", which is how
  // a caption replaced twice would show.
  std::string out;
  // The loop has no step of its own because the two branches advance by different amounts, six
  // bytes or one.
  for (size_t at = 0; at < text.size();) {
    // The word is two characters of three UTF-8 bytes each, hence the 6 here and below. Near the
    // end compare() takes the shorter rest, which is unequal, so nothing is read past the text.
    if (text.compare(at, 6, "金额") == 0) {
      out += "金额(元)";
      at += 6;
    } else {
      // Other characters are copied byte by byte; UTF-8 keeps this from matching in the middle of
      // a character.
      out += text[at++];
    }
  }
  return out;
}

// One set of bytes with both dictionaries over it, for a test that needs a text of its own beside
// the fixture's.
struct TDictionaries {
  explicit TDictionaries(const std::string& bytes = GridDictionary())
      : bytes_(bytes),
        strings(TDictionaryBytes{bytes_, "test dictionary"}, GrowingReplace),
        grids(TDictionaryBytes{bytes_, "test dictionary"}, GrowingReplace) {}

  // Must stay declared before the two dictionaries: members are initialised in the order of
  // declaration, and both constructors are given this string.
  std::string bytes_;
  TStringXML strings;
  TGridXML grids;
};

}  // namespace loanwell::testing
