// The financing plug-in's dictionary file: its text, grid and function-code
// sections as each manager reads them, asked for every item and entry it names.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/string_list.h"
#include "plugins/financing/core/dict_xml.h"
#include "plugins/financing/core/function_code_xml.h"
#include "plugins/financing/core/grid_xml.h"

namespace {

void askTexts(const loanwell::TDictionaryBytes& content) {
  const loanwell::TStringXML texts(content, nullptr);
  platform::StringList codes, descs, list;
  for (int32_t i = 0; i < texts.Count(); ++i) {
    const std::string& item = texts.Item(i)->Code;
    texts.GetValues(item, &codes, &descs);
    for (const std::string& key : codes.lines()) {
      texts.GetValue(item, key, "");
      texts.GetBool(item, key, false);
      texts.GetInt(item, key, 0);
    }
    texts.GetPairs(item, list);
    texts.GetDescList(item, list);
  }
}

void askGrids(const loanwell::TDictionaryBytes& content) {
  loanwell::TGridXML grids(content, nullptr);
  for (int32_t i = 0; i < grids.Count(); ++i) {
    loanwell::TGridInfo* grid = nullptr;
    if (grids.FindGrid(grids.Item(i)->Code, grid)) grids.ReloadGrid(grid);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const loanwell::TDictionaryBytes content{std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.dat"};
  try {
    askTexts(content);
    askGrids(content);
    loanwell::TFunctionCodeXML functions(content, nullptr);
  } catch (const loanwell::EDictionaryError&) {
    // The plug-in refuses a damaged dictionary with its reason.
  }
  return 0;
}
