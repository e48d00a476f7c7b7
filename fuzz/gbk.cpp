// GBK bytes from files and the wire, decoded to the UTF-8 the program works
// in; then the width and cut rules that fixed-width fields apply to the text.
// Input: one byte for the cut width, then the GBK bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/valid_utf8.h"
#include "platform/core/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t width = data[0];
  const std::string_view gbk(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::string utf8 = platform::fromGbk(gbk);
  if (!fuzz::validUtf8(utf8)) __builtin_trap();
  // What was decoded encodes again without loss, to bytes that decode the same.
  std::size_t lost = 0;
  const std::string again = platform::toGbk(utf8, lost);
  if (lost != 0 || platform::fromGbk(again) != utf8) __builtin_trap();

  // Decoded into a string that holds another text, of another length, the result is the same.
  std::string reused = again;
  platform::fromGbk(gbk, reused);
  if (reused != utf8) __builtin_trap();
  platform::fromGbk(gbk.substr(gbk.size() / 2), reused);
  if (reused != platform::fromGbk(gbk.substr(gbk.size() / 2))) __builtin_trap();

  const std::string cut = platform::gbkCut(utf8, width);
  if (utf8.compare(0, cut.size(), cut) != 0 || !fuzz::validUtf8(cut) || platform::gbkWidth(cut) > width) __builtin_trap();
  return 0;
}
