#pragma once
// The four state images of the PNG button (normal, hot, down, disabled), each
// composed from a nine-sliced background cell, a picture cell and the caption.
#include <QImage>
#include <array>
#include <string>

#include "platform/gui/canvas_font.h"
#include "platform/gui/control.h"

enum TKxPngBtnLayout { pblPngLeft, pblPngTop, pblPngRight, pblPngBottom };

struct TKxPngBtnFontColor {
  platform::TColor NormalColor = 0x000000;
  platform::TColor HotColor = 0x18A863;
  platform::TColor DownColor = 0xEB912C;
  platform::TColor DisabledColor = 0x404040;
  platform::TColor FontSideColor = 0xC0C0C0;
  int FontSideAlpha = 80;
  bool FontSide = true;
  friend bool operator==(const TKxPngBtnFontColor&, const TKxPngBtnFontColor&) = default;
};

struct TKxPngBtnPictures {
  TKxPngBtnLayout PictureLayout = pblPngLeft;
  int PictureNum = 3;
  bool PictureStretch = false;
  bool PictureSide = true;
  int PictureSideWidth = 3;
  int PictureSideAlpha = 75;
  int BackgroundNum = 3;
  int BackgroundSideWidth = 0;
  friend bool operator==(const TKxPngBtnPictures&, const TKxPngBtnPictures&) = default;
};

// Everything a state image is made of.
struct PngBtnLook {
  QImage background, picture;
  TKxPngBtnFontColor colors;
  TKxPngBtnPictures pictures;
  std::string caption;
  platform::CanvasFont font;
  platform::TAlignment captionAlignment = platform::TAlignment::taCenter;
  int margin = 2, spacing = 4;
  bool fontAnti = true;
};

enum PngBtnState { pbsNormal, pbsHot, pbsDown, pbsDisabled };

// The state image of the given size; transparent where neither background, picture nor caption is.
QImage BuildPngBtnStateImage(const PngBtnLook& look, PngBtnState state, int width, int height);
