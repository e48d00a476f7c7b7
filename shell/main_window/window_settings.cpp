/*
 * Turns configuration values into the settings and rectangles the main window starts with. The
 * readers hand a fallback to the ini file for each key, and SaveScreenBounds writes the same four
 * bounds keys that ReadScreenTitleSettings reads. The two Initial functions touch no file and work
 * only from their arguments.
 */
#include "shell/main_window/window_settings.h"

#include "platform/core/ini_file.h"
#include "runtime/contract/system_config.h"
#include "shell/core/host_config.h"

namespace shell {

int ReadAnalyseMarketPos(const platform::IniFile& ini) { return ini.readInteger(kSystemSection, "AnalyseMarketPos", 2); }

TScreenTitleSettings ReadScreenTitleSettings(const platform::IniFile& ini, const std::string& appTitle) {
  // The fresh struct supplies several of the fallbacks, so changing a default in the header
  // changes what is passed here.
  TScreenTitleSettings settings;
  settings.showTitle = ini.readBool(kSystemSection, "ShowTitle", settings.showTitle);
  settings.showBigTitle = ini.readBool(kSystemSection, "ShowMaxScreenTitle", settings.showBigTitle);
  settings.title = ini.readString(kSystemSection, "MaxScreenTitle", appTitle);
  settings.height = ini.readInteger(kSystemSection, "MaxScreenTitleHeight", settings.height);
  // A colour that cannot be read keeps the black of the design.
  settings.back = platform::colourFromText(ini.readString(kSystemSection, "MaxScreenTitleBack", "clBlack"))
                      .value_or(platform::clBlack);
  settings.font = ini.readString(kSystemSection, "MaxScreenTitleFont", settings.font);
  settings.bounds = QRect(ini.readInteger(kSystemSection, "MaxScreenLeft", 0), ini.readInteger(kSystemSection, "MaxScreenTop", 0),
                          ini.readInteger(kSystemSection, "MaxScreenWidth", 800),
                          ini.readInteger(kSystemSection, "MaxScreenHeight", 600));
  return settings;
}

bool SaveScreenBounds(platform::IniFile& ini, QRect bounds) {
  // The chain stops at the first write that fails, and the keys after it are not attempted.
  return ini.writeInteger(kSystemSection, "MaxScreenLeft", bounds.left()) &&
         ini.writeInteger(kSystemSection, "MaxScreenTop", bounds.top()) &&
         ini.writeInteger(kSystemSection, "MaxScreenWidth", bounds.width()) &&
         ini.writeInteger(kSystemSection, "MaxScreenHeight", bounds.height());
}

QRect InitialMainWindowBounds(const rt::TSystemConfig& config, QRect workArea) {
  if (!config.SingleModeFlag) return workArea;
  const int width = config.DefaultWidth != 0 ? config.DefaultWidth : workArea.width();
  const int height = config.DefaultHeight != 0 ? config.DefaultHeight : workArea.height() / 2;
  // The height must be settled first, because the top depends on it: in a work area of 1920 by
  // 1040 at 0, 0, a height of 0 becomes 520 and a top of 0 then becomes 520 as well. DefaultLeft
  // has no such substitute and is used as it stands.
  const int top = config.DefaultTop != 0 ? config.DefaultTop : workArea.top() + workArea.height() - height;
  return QRect(config.DefaultLeft, top, width, height);
}

QRect InitialNormalBounds(QRect workArea) {
  // A work area of 1920 by 1040 at 0, 0 gives left 460 and top 220.
  return QRect(workArea.left() + (workArea.width() - 1000) / 2, workArea.top() + (workArea.height() - 600) / 2, 1000, 600);
}

}  // namespace shell
