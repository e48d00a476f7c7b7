#pragma once
// The colours of the one skin: "Skin.xml" in the skins folder is read once and
// its scheme "default" answers colour and style look-ups by dotted key.
#include "platform/core/colour.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/skin_service.h"

#include <pugixml.hpp>

#include <functional>
#include <string>

namespace shell {

class TSkinService : public rt::Implements<rt::TInterfaceModule, rt::ISkinService> {
 public:
  using ErrorReport = std::function<void(const std::string&)>;

  // skinsFolder ends with a separator. A missing file answers every default;
  // a file that is not well-formed XML throws std::runtime_error naming it.
  // Bad values found later are reported through reportError.
  TSkinService(std::string skinsFolder, ErrorReport reportError);

  // The skin pass over what lies inside control (skin_pass.h).
  void ApplySkin(QWidget* control, int32_t unused) override;
  platform::TColor GetColor(const std::string& key, platform::TColor defaultColour) override;

  int32_t GetStyle(const std::string& key, int32_t defaultValue);
  void SelectScheme(const std::string& id);
  // "r,g,b" in decimal; a missing or bad part is 0, each part keeps its low 8 bits.
  static platform::TColor GetRGBColor(const std::string& text);

  const std::string& skinsFolder() const { return skinsFolder_; }

 private:
  pugi::xml_node entry(const char* element, const std::string& key) const;
  // The value as a colour name or integer; a bad one is reported and gives the default.
  uint32_t valueOf(const pugi::xml_node& entry, const std::string& key, uint32_t defaultValue);

  std::string skinsFolder_;
  ErrorReport reportError_;
  pugi::xml_document document_;
  std::string schemeId_;
  pugi::xml_node scheme_;
};

}  // namespace shell
