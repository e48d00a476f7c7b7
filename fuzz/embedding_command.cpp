// The embedding program's copy-data to the main window, taken step by step
// as the main window takes it: the bytes up to the
// first zero or the count, GBK to text, the "Order" element's action and
// attributes, the ware label cut by the market's letters, and the texts the
// modules and the embedding program get.
// Input: one byte, the market's letters to cut (its low four bits); then the
// copy-data's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/support/valid_utf8.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"
#include "platform/core/xml_document.h"
#include "shell/main_window/embedding_protocol.h"

namespace {

std::string attribute(const std::string& text, const char* name) {
  std::string value;
  shell::ReadOrderAttribute(text, name, "", value);
  return value;
}

// A cut of a whole text is a whole tail of it.
void checkCut(const std::string& label, int analysePos) {
  const std::string cut = shell::CutWareLabel(label, analysePos);
  if (!fuzz::validUtf8(cut) || cut.size() > label.size() || label.compare(label.size() - cut.size(), cut.size(), cut) != 0)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int analysePos = data[0] & 0x0F;
  const auto* bytes = reinterpret_cast<const char*>(data + 1);
  const size_t count = size - 1;
  const auto* end = static_cast<const char*>(std::memchr(bytes, 0, count));
  const std::string text = platform::fromGbk(std::string_view(bytes, end ? static_cast<size_t>(end - bytes) : count));
  try {
    const std::string action = platform::asciiLower(platform::Trim(attribute(text, "action")));
    if (action.empty()) return 0;
    const std::string label = attribute(text, "stkLabel");
    checkCut(label, analysePos);
    const std::string ware = shell::CutWareLabel(label, analysePos);
    shell::WareCommandText(ware);
    shell::WarePriceText(ware, attribute(text, "bid"), attribute(text, "ask"));
    const std::string mainHandle = attribute(text, "mainHandle");
    char* numberEnd = nullptr;
    std::strtoull(mainHandle.c_str(), &numberEnd, 10);
  } catch (const platform::XmlError&) {
    return 0;
  }
  return 0;
}
