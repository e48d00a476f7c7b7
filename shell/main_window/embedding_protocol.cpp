/*
 * Picks one attribute out of an incoming XML command and builds the outgoing texts by plain
 * concatenation. The ware commands are not XML but name=value fields, parted by the byte 0x01
 * where there are several.
 */
#include "shell/main_window/embedding_protocol.h"

#include <pugixml.hpp>

#include "platform/core/gbk.h"
#include "platform/core/xml_document.h"

namespace shell {

void ReadOrderAttribute(const std::string& xmlText, const std::string& name, const std::string& defaultValue,
                        std::string& value) {
  // Set before parsing, so that the caller's value holds the default even when the parse error is
  // thrown.
  value = defaultValue;
  pugi::xml_document document;
  // The text was decoded already: a declaration naming another encoding must not decode it again.
  const pugi::xml_parse_result parsed = document.load_buffer(xmlText.data(), xmlText.size(), pugi::parse_default,
                                                             pugi::encoding_utf8);
  if (!parsed) throw platform::XmlError(std::string("embedding text: ") + parsed.description());
  for (pugi::xml_node order : document.document_element().children()) {
    if (order.type() != pugi::node_element || !platform::sameTextAscii(order.name(), "Order")) continue;
    // Unlike the element name, the attribute name must match in letter case. The loop runs on, so
    // a later Order without the attribute puts the default back.
    const pugi::xml_attribute attribute = order.attribute(name.c_str());
    value = attribute ? attribute.value() : defaultValue;
  }
}

std::string CutWareLabel(const std::string& label, int analysePos) {
  // Steps over whole UTF-8 characters, so the cut never falls inside one: with analysePos 2,
  // "SHcu" gives "cu" and "SH" gives an empty string.
  std::size_t at = 0;
  for (int skipped = 0; skipped < analysePos && at < label.size(); ++skipped)
    at += platform::utf8SequenceLength(static_cast<unsigned char>(label[at]));
  return at < label.size() ? label.substr(at) : std::string();
}

std::string WareCommandText(const std::string& wareCode) { return "WareID=" + wareCode; }

std::string WarePriceText(const std::string& wareCode, const std::string& bid, const std::string& ask) {
  // The separator stands apart from the literals because "\x01BuyPrice" would be read as the
  // escape \x01B followed by "uyPrice".
  return "WareID=" + wareCode + '\x01' + "BuyPrice=" + bid + '\x01' + "SalePrice=" + ask;
}

std::string SendMsgHandleText(uintptr_t mainWindow) {
  return "<Trader><Order action = \"SendMsgHandle\"  handle= \"" + std::to_string(mainWindow) + "\" /></Trader>";
}

std::string SpiritStationText(bool shown) {
  return std::string("<Trader><Order action = \"SpiritStation\" value = \"") + (shown ? "1" : "0") + "\"/></Trader>";
}

std::string SpiritClosedText() { return "<Trader><Order action = \"SpiritClosed\"/></Trader>"; }

}  // namespace shell
