/*
 * Reads the function codes during construction: each constructor passes its source to the base,
 * then Load turns every entry of the section into one record of width-limited texts.
 */
#include "plugins/financing/core/function_code_xml.h"

namespace loanwell {

TFunctionCodeXML::TFunctionCodeXML(const std::string& fileName, TWordReplacer replace)
    : TXMLManager(fileName, std::move(replace)) {
  Load();
}

TFunctionCodeXML::TFunctionCodeXML(const TDictionaryBytes& content, TWordReplacer replace)
    : TXMLManager(content, std::move(replace)) {
  Load();
}

void TFunctionCodeXML::Load() {
  // The lambda captures nothing, so the replacer given to the constructor plays no part here:
  // names and captions stay as the file has them.
  LoadSection("FunctionCode", [](const pugi::xml_node& entry) {
    TFunctionCodeItem item;
    item.FunctionCode = FixedAttribute(entry, "FunctionCode", 50, true);
    item.FunctionAlias = FixedAttribute(entry, "FunctionAlias", 50, true);
    item.FunctionName = FixedAttribute(entry, "FunctionName", 100);
    item.ProtocolID = FixedAttribute(entry, "ProtocolID", 30, true);
    item.FormID = FixedAttribute(entry, "FormID", 100, true);
    // Trimmed after the cut to 100, so blanks left at the cut end go as well.
    item.FormCaption = platform::Trim(FixedAttribute(entry, "FormCaption", 100));
    item.GridID = FixedAttribute(entry, "GridID", 30, true);
    item.Comm1 = FixedAttribute(entry, "Comm1", 100);
    item.Comm2 = FixedAttribute(entry, "Comm2", 100);
    item.Comm3 = FixedAttribute(entry, "Comm3", 100);
    return item;
  });
}

}  // namespace loanwell
