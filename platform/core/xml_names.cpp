/*
 * Both look-ups walk the node's own attributes or children in order and return the first match, or
 * an empty handle; comments and text are passed over.
 */
#include "xml_names.h"

#include "platform/core/gbk.h"

namespace platform {

pugi::xml_attribute findAttribute(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute attribute : node.attributes())
    if (sameTextAscii(attribute.name(), name)) return attribute;
  return {};
}

pugi::xml_node findChild(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && sameTextAscii(child.name(), name)) return child;
  return {};
}

}  // namespace platform
