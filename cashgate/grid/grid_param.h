#pragma once
// The look and switches of the formatted grids, read once from Bank.ini
// ([GridParam] and the three style sections) when the object is made. With
// no Bank.ini nothing is read and the built-in look applies.
#include <filesystem>
#include <string>

#include "platform/core/colour.h"
#include "platform/gui/canvas_font.h"

namespace cashgate {

struct TGridStyle {
  platform::CanvasFont Font;
  platform::TColor Color = platform::clBtnFace;
  int RowHeight = 21;
};

class TGridParam {
 public:
  TGridParam();

  // The library's folder, and its "res" folder (made when missing) where
  // the edit-button glyph lies.
  std::filesystem::path AppPath;
  std::filesystem::path ResPath;

  TGridStyle HeaderStyle, DataStyle, FooterStyle;

  platform::TColor TitleUpColor = platform::clBtnFace;
  platform::TColor TitleHotColor = platform::clBtnFace;
  platform::TColor OldColor = 0xFFFFFF;
  platform::TColor EvenColor = 0xFFFFFF;
  platform::TColor SelectColor = 0xC0DCC0;
  platform::TColor FocusColColor = 0xC0DCC0;
  platform::TColor CheckedColor = 0xC0DCC0;
  platform::TColor TitleLineColor = 0x808080;
  platform::TColor DataLineColor = 0xC0C0C0;
  bool ChangeHeadColorFlag = false;
  bool ChangeDataColorFlag = false;
  bool Fixed3DFlag = true;
  bool LinesFlag = false;
  bool RowSelectFlag = false;
  bool FooterCountFlag = false;
  bool CreateIndexFlag = false;
  bool ColumnsHintFlag = false;
  std::string TotalCN = "合计";
  std::string ButtonBMPFile;
  // No Bank.ini keys: set by the windows.
  bool IndicatorFlag = false;
  bool RowLinesFlag = false;
  bool ColLinesFlag = false;
};

}  // namespace cashgate
