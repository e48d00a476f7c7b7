#pragma once
// The "FunctionCode" section: loaded and kept with the other sections.
#include <string>

#include "plugins/financing/core/xml_manager.h"

namespace loanwell {

class TFunctionCodeXML : public TXMLManager<TFunctionCodeInfo> {
 public:
  TFunctionCodeXML(const std::string& fileName, TWordReplacer replace);
  TFunctionCodeXML(const TDictionaryBytes& content, TWordReplacer replace);

 private:
  void Load();
};

}  // namespace loanwell
