#pragma once
// Reading the dictionary file's attributes: an absent or empty attribute is the default.
#include <cstddef>
#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace loanwell {

std::string TextAttribute(const pugi::xml_node& node, const char* name);
// Cut to width GBK bytes at a character boundary; upper-cased (ASCII letters only) when asked.
std::string FixedAttribute(const pugi::xml_node& node, const char* name, std::size_t width, bool upper = false);
// A number, or the default for an absent value or one that is no number.
int32_t IntAttribute(const pugi::xml_node& node, const char* name, int32_t defaultValue);
// True for "TRUE" (any case) and "1".
bool FlagAttribute(const pugi::xml_node& node, const char* name);
// The item's AllowEdit: a Boolean text ("True", "False", a number), False when
// empty; raises EDictionaryError for anything else.
bool AllowEditAttribute(const pugi::xml_node& item, const std::string& source);

}  // namespace loanwell
