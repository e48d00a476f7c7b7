/*
 * Reads Skin.xml once and answers colours and numbers from the selected scheme. Lookups go from
 * key to entry, then to its attributes, and fall back to the caller's default when there is no
 * entry. scheme_ is only a handle into document_, so the document must stay loaded.
 */
#include "shell/core/skin_service.h"

#include "platform/core/gbk.h"
#include "platform/core/text_to_number.h"
#include "shell/core/skin_pass.h"

#include <filesystem>
#include <stdexcept>

namespace shell {

namespace {

// Attribute names are matched without regard to case.
pugi::xml_attribute attributeOf(const pugi::xml_node& node, const char* name) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    if (platform::sameTextAscii(attribute.name(), name)) return attribute;
  }
  // An empty attribute tests false and its value reads as "", so callers need no null check.
  return {};
}

}  // namespace

TSkinService::TSkinService(std::string skinsFolder, ErrorReport reportError)
    : skinsFolder_(std::move(skinsFolder)), reportError_(std::move(reportError)) {
  const std::filesystem::path file = std::filesystem::path(skinsFolder_) / "Skin.xml";
  // A missing file is accepted and leaves every lookup on its default; a file that cannot be
  // parsed throws out of the constructor.
  if (std::filesystem::exists(file)) {
    pugi::xml_parse_result parsed = document_.load_file(file.c_str());
    if (!parsed) {
      throw std::runtime_error(file.string() + ": " + parsed.description() + " at offset " +
                               std::to_string(parsed.offset));
    }
  }
  SelectScheme("default");
}

void TSkinService::SelectScheme(const std::string& id) {
  const std::string lower = platform::asciiLower(id);
  if (lower == schemeId_) return;
  // The id is remembered even when no scheme matches. scheme_ then stays empty and callers get
  // their defaults.
  schemeId_ = lower;
  scheme_ = {};
  for (pugi::xml_node node : document_.document_element().children("scheme")) {
    if (lower == attributeOf(node, "id").value()) {
      scheme_ = node;
      return;
    }
  }
}

pugi::xml_node TSkinService::entry(const char* element, const std::string& key) const {
  if (!scheme_) return {};
  // Only the key is lowered, so an id in the file must be written in lower case to match.
  const std::string lower = platform::asciiLower(key);
  for (pugi::xml_node node : scheme_.children(element)) {
    if (lower == attributeOf(node, "id").value()) return node;
  }
  return {};
}

uint32_t TSkinService::valueOf(const pugi::xml_node& node, const std::string& key, uint32_t defaultValue) {
  const char* text = attributeOf(node, "value").value();
  if (auto colour = platform::colourFromText(text)) return *colour;
  if (reportError_) {
    reportError_(std::string("Skin.xml: \"") + text + "\" for \"" + key + "\" is neither a colour nor a number");
  }
  return defaultValue;
}

platform::TColor TSkinService::GetColor(const std::string& key, platform::TColor defaultColour) {
  pugi::xml_node node = entry("color", key);
  if (!node) return defaultColour;
  // "value" wins over "rgb". An entry with neither gives black, not the default, since GetRGBColor
  // reads empty text as 0,0,0.
  if (attributeOf(node, "value")) return valueOf(node, key, defaultColour);
  return GetRGBColor(attributeOf(node, "rgb").value());
}

int32_t TSkinService::GetStyle(const std::string& key, int32_t defaultValue) {
  pugi::xml_node node = entry("style", key);
  if (!node || !attributeOf(node, "value")) return defaultValue;
  // The casts carry a negative default through unchanged: -1 becomes 0xFFFFFFFF and comes back as
  // -1.
  return static_cast<int32_t>(valueOf(node, key, static_cast<uint32_t>(defaultValue)));
}

platform::TColor TSkinService::GetRGBColor(const std::string& text) {
  // One leading comma is skipped: ",255,128,0" and "255,128,0" give the same colour. Missing parts
  // stay 0, and the mask keeps the low byte, so 256 becomes 0.
  size_t start = !text.empty() && text[0] == ',' ? 1 : 0;
  uint32_t parts[3] = {0, 0, 0};
  for (int i = 0; i < 3 && start <= text.size(); ++i) {
    size_t comma = text.find(',', start);
    size_t end = comma == std::string::npos ? text.size() : comma;
    parts[i] = static_cast<uint32_t>(platform::StrToIntDef(text.substr(start, end - start), 0)) & 0xFF;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return platform::rgb(static_cast<uint8_t>(parts[0]), static_cast<uint8_t>(parts[1]), static_cast<uint8_t>(parts[2]));
}

void TSkinService::ApplySkin(QWidget* control, int32_t) {
  if (control) ApplySkinToControl(*this, *control);
}

}  // namespace shell
