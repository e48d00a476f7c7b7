#pragma once
// The texts a program that embeds the main window, or only tells it which
// ware to show, exchanges with it by copy-data: XML with a root element
// holding an element "Order" whose attribute "action" names the command.
#include <cstdint>
#include <string>

namespace shell {

// The copy-data number of every embedding text.
inline constexpr uint64_t COPYDATA_EMBED = 0x4F000012;

// Value = the attribute of the last "Order" element (name compared ignoring
// case) among the root's children, or defaultValue when that element has
// none or there is no such element. Raises platform::XmlError for a text
// that is not XML.
void ReadOrderAttribute(const std::string& xmlText, const std::string& name, const std::string& defaultValue,
                        std::string& value);

// The label without its first analysePos characters (the market's letters);
// empty when the label is not longer than that.
std::string CutWareLabel(const std::string& label, int analysePos);

// What the main window sends its modules as a ware command (message 0xE514).
std::string WareCommandText(const std::string& wareCode);
std::string WarePriceText(const std::string& wareCode, const std::string& bid, const std::string& ask);

// The replies to the embedding program, exactly as it reads them.
std::string SendMsgHandleText(uintptr_t mainWindow);
std::string SpiritStationText(bool shown);
std::string SpiritClosedText();

}  // namespace shell
