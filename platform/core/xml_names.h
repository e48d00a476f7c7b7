#pragma once
// Look-ups in an XML document that ignore the ASCII case of names, as the
// system's readers of Skin.xml, module lists and code tables do.
#include <string_view>

#include <pugixml.hpp>

namespace platform {

// The node's first attribute with that name, case ignored (empty when none).
pugi::xml_attribute findAttribute(pugi::xml_node node, std::string_view name);
// The node's first child element with that name, case ignored (empty when none).
pugi::xml_node findChild(pugi::xml_node node, std::string_view name);

}  // namespace platform
