#pragma once
// The looks of a grid from the dictionary: the eight styles of the grid's
// parts, and the styles of the columns that name a font or colour of their own.
#include <functional>
#include <map>
#include <string>

#include "platform/grid/grid_options.h"

namespace loanwell {

class TStringXML;

// Where the builder's log texts go.
using TGridLog = std::function<void(const std::string&)>;

// The file of a resource key: folder + the key's value in the item
// "ResourceParam"; the folder alone when the key is missing.
std::string ResourceFile(const TStringXML& strings, const std::string& folder, const std::string& key);

// The eight styles of a grid's parts, read once when made from the items
// "HeaderStyle", "FooterStyle", "DataStyle", "ContentEven", "ContentOld",
// "Inactive", "Selection" and "BackGround": each its bitmap (the resource
// file of the item name + "BMP", when there is one), its font text (key
// Font), its colour (Color, default clWindow) and text colour (TextColor,
// default clWindowText). A bitmap that does not load is logged and left out.
class TGridStyles {
 public:
  // Raises ConvertError for a colour that is no colour.
  TGridStyles(const TStringXML& strings, const std::string& resourceFolder, const TGridLog& log);
  const platform::GridStyles& Styles() const { return styles_; }

 private:
  platform::GridStyles styles_;
};

// The styles of columns by their font text, or font text and colour: made on
// first use and shared by every column that names the same.
class TGridContentStyles {
 public:
  // The font of the text with the text colour of its fifth part.
  const platform::GridStyle& Get(const std::string& fontText);
  // The same with colourText as the background. Raises ConvertError for a
  // colour text that is no colour.
  const platform::GridStyle& Get(const std::string& fontText, const std::string& colourText);
  size_t Count() const { return styles_.size(); }

 private:
  std::map<std::string, platform::GridStyle> styles_;
};

}  // namespace loanwell
