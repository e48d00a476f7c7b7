/*
 * Builds the grids' look in two layers: built-in values first, then whatever Bank.ini gives. The
 * constructor does all the work; the three styles are replaced as a whole through readStyle, while
 * the colours, switches and texts are read one by one with their present value as the default. The
 * object keeps no link to the file, so a later change to Bank.ini shows only in a new object.
 */
#include "cashgate/grid/grid_param.h"

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_ini.h"
#include "platform/core/ini_file.h"

namespace cashgate {
namespace {

using platform::TColor;

// The look for the case without Bank.ini. Its row height is 20, while readStyle falls back to 21,
// so the two cases can be told apart.
TGridStyle builtInStyle(TColor color, TColor textColor) {
  TGridStyle style;
  style.Font.name = "宋体";
  style.Font.size = 9;
  style.Font.color = textColor;
  style.Color = color;
  style.RowHeight = 20;
  return style;
}

TColor readColour(const platform::IniFile& ini, std::string_view key, TColor defaultValue) {
  return static_cast<TColor>(ini.readInteger("GridParam", key, static_cast<int32_t>(defaultValue)));
}

TGridStyle readStyle(const platform::IniFile& ini, std::string_view section) {
  TGridStyle style;
  style.Font.name = ini.readString(section, "FontName", "宋体");
  style.Font.color = static_cast<TColor>(ini.readInteger(section, "TextColor", 0));
  style.Font.size = ini.readInteger(section, "FontSize", 9);
  style.Font.style = static_cast<platform::FontStyles>(
      (ini.readBool(section, "FontBold", false) ? platform::fsBold : 0) |
      (ini.readBool(section, "FontItalic", false) ? platform::fsItalic : 0) |
      (ini.readBool(section, "FontUnderLine", false) ? platform::fsUnderline : 0) |
      (ini.readBool(section, "FontDelLine", false) ? platform::fsStrikeOut : 0));
  style.Color = static_cast<TColor>(ini.readInteger(section, "Color", static_cast<int32_t>(platform::clBtnFace)));
  style.RowHeight = ini.readInteger(section, "RowHeight", 21);
  return style;
}

}  // namespace

// ResPath is built from AppPath, which works because members are initialised in the order the
// class declares them, and AppPath is declared first.
TGridParam::TGridParam()
    : AppPath(appPath()),
      ResPath(AppPath / "res"),
      HeaderStyle(builtInStyle(platform::clBtnFace, platform::clBlack)),
      DataStyle(builtInStyle(0xFFFFFF, platform::clBlack)),
      FooterStyle(builtInStyle(0xC0DCC0, platform::clRed)) {
  std::error_code ignored;  // a missing res folder only means no glyph
  std::filesystem::create_directory(ResPath, ignored);
  const std::filesystem::path file = AppPath / kBankIni;
  if (!std::filesystem::exists(file)) return;
  const platform::IniFile ini(file);
  HeaderStyle = readStyle(ini, "HeaderStyle");
  DataStyle = readStyle(ini, "DataStyle");
  FooterStyle = readStyle(ini, "FooterStyle");
  // Each member is passed as its own default, so a missing key keeps the value set in the header.
  TitleUpColor = readColour(ini, "TitleUpColor", TitleUpColor);
  TitleHotColor = readColour(ini, "TitleHotColor", TitleHotColor);
  OldColor = readColour(ini, "OldColor", OldColor);
  EvenColor = readColour(ini, "EvenColor", EvenColor);
  SelectColor = readColour(ini, "SelectColor", SelectColor);
  FocusColColor = readColour(ini, "FocusColColor", FocusColColor);
  CheckedColor = readColour(ini, "CheckedColor", CheckedColor);
  TitleLineColor = readColour(ini, "TitleLineColor", TitleLineColor);
  DataLineColor = readColour(ini, "DataLineColor", DataLineColor);
  ChangeHeadColorFlag = ini.readBool("GridParam", "ChangeHeadColorFlag", ChangeHeadColorFlag);
  ChangeDataColorFlag = ini.readBool("GridParam", "ChangeDataColorFlag", ChangeDataColorFlag);
  Fixed3DFlag = ini.readBool("GridParam", "Fixed3DFlag", Fixed3DFlag);
  LinesFlag = ini.readBool("GridParam", "LinesFlag", LinesFlag);
  RowSelectFlag = ini.readBool("GridParam", "RowSelectFlag", RowSelectFlag);
  FooterCountFlag = ini.readBool("GridParam", "FooterCountFlag", FooterCountFlag);
  CreateIndexFlag = ini.readBool("GridParam", "CreateIndexFlag", CreateIndexFlag);
  ColumnsHintFlag = ini.readBool("GridParam", "ColumnsHintFlag", ColumnsHintFlag);
  TotalCN = ini.readString("GridParam", "TotalCN", TotalCN);
  ButtonBMPFile = ini.readString("GridParam", "ButtonBMPFile", ButtonBMPFile);
}

}  // namespace cashgate
