/*
 * Makes grid styles from dictionary texts. TGridStyles fills the styles of the grid's parts once,
 * in its constructor, by running readStyle over a table of item names and targets.
 * TGridContentStyles makes column styles on demand and keeps them in one map, whose references
 * stay valid as further styles are added.
 */
#include "plugins/financing/grids/grid_styles.h"

#include <array>
#include <filesystem>

#include "platform/core/trim.h"
#include "platform/gui/image_file.h"
#include "plugins/financing/core/dict_xml.h"
#include "plugins/financing/grids/font_text.h"
#include "plugins/financing/grids/grid_params.h"

namespace loanwell {
namespace {

platform::GridStyle readStyle(const TStringXML& strings, const std::string& item, const std::string& resourceFolder,
                              const TGridLog& log) {
  platform::GridStyle style;
  const std::string bitmap = ResourceFile(strings, resourceFolder, item + "BMP");
  std::error_code failed;
  // A missing key leaves the bare folder as the path, which is no regular file, so the style has
  // no bitmap. The error_code form makes a failed lookup count as false instead of throwing.
  if (std::filesystem::is_regular_file(bitmap, failed)) {
    try {
      style.bitmap = platform::loadImageFile(bitmap);
    } catch (const platform::ImageFileError& error) {
      // The log may be an empty std::function, and calling that would throw.
      if (log) log("uXMLGrid -> " + item + " -> " + error.what());
    }
  }
  style.font = ParseFontText(strings.GetString(item, "Font", ""));
  style.color = ColourSetting(strings, item, "Color", "clWindow");
  style.textColor = ColourSetting(strings, item, "TextColor", "clWindowText");
  return style;
}

platform::GridStyle fontStyle(const std::string& fontText) {
  platform::GridStyle style;
  platform::CanvasFont font = ParseFontText(fontText);
  // The colour goes into the font before the font is copied into the style, so style.font and
  // style.textColor agree.
  font.color = FontTextColour(fontText);
  style.font = font;
  style.textColor = font.color;
  return style;
}

}  // namespace

std::string ResourceFile(const TStringXML& strings, const std::string& folder, const std::string& key) {
  // The parts are joined as they are, so folder must bring its own trailing separator.
  return folder + platform::Trim(strings.GetString("ResourceParam", key, ""));
}

TGridStyles::TGridStyles(const TStringXML& strings, const std::string& resourceFolder, const TGridLog& log) {
  const std::array<std::pair<const char*, platform::GridStyle*>, 8> parts = {{
      {"HeaderStyle", &styles_.title},
      {"FooterStyle", &styles_.footer},
      {"DataStyle", &styles_.content},
      {"ContentEven", &styles_.contentEven},
      {"ContentOld", &styles_.contentOdd},
      {"Inactive", &styles_.inactive},
      {"Selection", &styles_.selection},
      {"BackGround", &styles_.background},
  }};
  // A ConvertError from any item leaves the constructor, so no object with half its styles exists.
  for (const auto& [item, style] : parts) *style = readStyle(strings, item, resourceFolder, log);
}

const platform::GridStyle& TGridContentStyles::Get(const std::string& fontText) {
  auto at = styles_.find(fontText);
  if (at == styles_.end()) at = styles_.emplace(fontText, fontStyle(fontText)).first;
  return at->second;
}

const platform::GridStyle& TGridContentStyles::Get(const std::string& fontText, const std::string& colourText) {
  // A separator keeps "a" + "bc" apart from "ab" + "c" and from the font text alone.
  const std::string key = fontText + '\n' + colourText;
  auto at = styles_.find(key);
  if (at == styles_.end()) {
    platform::GridStyle style = fontStyle(fontText);
    // This can raise before the emplace, so a bad colour text leaves nothing in the map and raises
    // again on the next call.
    style.color = platform::StringToColor(platform::Trim(colourText));
    at = styles_.emplace(key, std::move(style)).first;
  }
  return at->second;
}

}  // namespace loanwell
