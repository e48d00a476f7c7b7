// "Skin.xml": the scheme "default" and its colour and style entries, asked
// for by the keys the file itself names.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "fuzz/support/scratch_folder.h"
#include "shell/core/skin_service.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto file = fuzz::writeScratchFile("Skins/Skin.xml", bytes);
  try {
    shell::TSkinService skin(file.parent_path().string() + "/", [](const std::string&) {});
    // Every id="..." of the file is a key worth asking for, as a colour and as a style.
    constexpr std::string_view kId = "id=\"";
    for (size_t at = bytes.find(kId), asked = 0; at != std::string_view::npos && asked < 32;
         at = bytes.find(kId, at + 1), ++asked) {
      const size_t start = at + kId.size();
      const std::string key(bytes.substr(start, bytes.find('"', start) - start));
      skin.GetColor(key, 0);
      skin.GetStyle(key, 0);
    }
  } catch (const std::exception&) {
    // Not well-formed: start-up reports it.
  }
  return 0;
}
