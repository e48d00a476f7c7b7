/*
 * Turns dictionary attributes into typed values. The readers share TextAttribute, so an absent
 * attribute and an empty one look the same to them. A malformed number falls back to its default,
 * while a malformed AllowEdit raises an error.
 */
#include "plugins/financing/core/xml_attributes.h"

#include "platform/core/format.h"
#include "platform/core/gbk.h"
#include "platform/core/text_to_number.h"
#include "plugins/financing/core/xml_base.h"

namespace loanwell {

// pugixml gives an empty text for a missing attribute, so no null check is needed.
std::string TextAttribute(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

std::string FixedAttribute(const pugi::xml_node& node, const char* name, std::size_t width, bool upper) {
  std::string text = platform::gbkCut(TextAttribute(node, name), width);
  return upper ? platform::asciiUpper(text) : text;
}

int32_t IntAttribute(const pugi::xml_node& node, const char* name, int32_t defaultValue) {
  return platform::StrToIntDef(TextAttribute(node, name), defaultValue);
}

bool FlagAttribute(const pugi::xml_node& node, const char* name) {
  const std::string text = TextAttribute(node, name);
  // Any other text, such as Yes or 2, is false without an error.
  return platform::sameTextAscii(text, "TRUE") || text == "1";
}

bool AllowEditAttribute(const pugi::xml_node& item, const std::string& source) {
  const std::string text = TextAttribute(item, "AllowEdit");
  if (text.empty()) return false;
  // The optional keeps a valid False apart from a text that is no Boolean, which goes on to the
  // throw.
  if (const std::optional<bool> value = platform::TryStrToBool(text)) return *value;
  throw EDictionaryError(platform::Format("配置文件[%s]中[%s]的AllowEdit值'%s'不是有效的布尔值!", source,
                                          TextAttribute(item, "Code"), text));
}

}  // namespace loanwell
