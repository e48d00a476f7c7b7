#pragma once
// What the main window itself reads from section System of "Config.ini" and
// where it opens in each mode.
#include <QRect>
#include <string>

#include "platform/core/colour.h"

namespace platform {
class IniFile;
}

namespace rt {
struct TSystemConfig;
}

namespace shell {

// Characters cut from the front of ware labels: read once, at creation.
int ReadAnalyseMarketPos(const platform::IniFile& ini);

// The single-quote layout: title bar, big title and bounds.
struct TScreenTitleSettings {
  bool showTitle = true;
  bool showBigTitle = true;
  std::string title;  // the application title unless configured
  int height = 27;
  platform::TColor back = platform::clBlack;
  std::string font = "隶书,22,B,0,clYellow,GB2312_CHARSET";
  QRect bounds{0, 0, 800, 600};
};
TScreenTitleSettings ReadScreenTitleSettings(const platform::IniFile& ini, const std::string& appTitle);
// Writes the single-quote bounds back; false when the file could not be written.
bool SaveScreenBounds(platform::IniFile& ini, QRect bounds);

// Where the window opens: in single-order mode its configured bounds (a width
// of 0 is the work area's, a height of 0 half of it, a top of 0 puts it at
// the bottom of the work area); otherwise the whole work area.
QRect InitialMainWindowBounds(const rt::TSystemConfig& config, QRect workArea);
// The bounds a restore from the start's maximised window goes to: 1000 by 600, centred.
QRect InitialNormalBounds(QRect workArea);

}  // namespace shell
