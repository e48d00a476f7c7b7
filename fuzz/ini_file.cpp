// Settings files (Config.ini, Proxy.ini, Bank.ini): read as the program reads
// them, then changed and read back, since every write rewrites the file the
// user or another program left there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/scratch_folder.h"
#include "platform/core/gbk.h"
#include "platform/core/ini_file.h"
#include "platform/core/trim.h"

namespace {

// The name between the first '[' and the next ']' of the file, as UTF-8 and trimmed as callers pass names.
std::string firstSectionName(std::string_view bytes) {
  const size_t open = bytes.find('[');
  const size_t close = bytes.find(']', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return "System";
  return std::string(platform::Trim(platform::fromGbk(bytes.substr(open + 1, close - open - 1))));
}

void readAll(const platform::IniFile& ini, const std::string& section) {
  ini.sectionExists(section);
  for (const std::string& key : ini.readSection(section)) {
    ini.readString(section, key, "");
    ini.readInteger(section, key, 0);
    ini.readFloat(section, key, 0);
    ini.readBool(section, key, false);
  }
  ini.readSectionLines(section);
  ini.readSectionValues(section);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto file = fuzz::writeScratchFile("Fuzz.ini", bytes);
  const std::string found = firstSectionName(bytes);
  {
    const platform::IniFile ini(file);
    for (const std::string& section : {found, std::string("System"), std::string("SocksParam")}) readAll(ini, section);
    // The one-pass reading gives a section the keys its own reading gives.
    for (const platform::IniSection& section : ini.readSections()) {
      if (!platform::sameTextAscii(section.name, found)) continue;
      if (section.lines.lines() != ini.readSectionLines(found).lines()) __builtin_trap();
      break;
    }
  }

  platform::IniFile ini(file);
  const std::string value = "交易=1";
  if (ini.writeString("System", "UserName", value) && platform::IniFile(file).readString("System", "UserName", "") != value)
    __builtin_trap();
  if (ini.writeInteger(found, "Left", -7) && platform::IniFile(file).readInteger(found, "Left", 0) != -7) __builtin_trap();
  ini.deleteKey(found, "Left");
  ini.eraseSection("SocksParam");
  return 0;
}
