// GBK to UTF-8 through tables built once from the system's own GBK
// converter, so the results match it byte for byte.
#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/core/gbk.h"
#include "platform/core/problem_report.h"

namespace platform {
namespace {

// What one byte not in ASCII, read with the byte after it, stands for: the
// UTF-8 it gives, how many bytes it takes, and whether it is a loss ('?').
// Every GBK character lies in the Basic Multilingual Plane: three bytes hold it.
struct Unit {
  char utf8[3] = {'?'};
  std::uint8_t length : 2 = 1;
  std::uint8_t span : 2 = 1;
  std::uint8_t lost : 1 = 1;
};

struct Tables {
  Unit pair[0x80 * 0x100];  // a byte from 0x80 on, by itself and the byte after it
  Unit last[0x80];          // the same byte at the very end of the text
};

// Rules where the converter gives no character: a lead byte and a byte that
// could trail it make one unit, one '?'; otherwise the lead byte alone is the
// '?' and the byte after it (a line break, a "<") is a character of its own.
std::unique_ptr<Tables> buildTables() {
  const iconv_t cd = iconv_open("UTF-8", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert from GBK to UTF-8");
  auto convert = [cd](const char* gbk, std::size_t size, Unit& unit) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(gbk);
    Unit converted;
    char* dst = converted.utf8;
    std::size_t dstLeft = sizeof converted.utf8;
    if (iconv(cd, &src, &size, &dst, &dstLeft) == static_cast<std::size_t>(-1) || size != 0) return false;
    converted.length = static_cast<std::uint8_t>(dst - converted.utf8);
    converted.span = static_cast<std::uint8_t>(src - gbk);
    converted.lost = 0;
    unit = converted;
    return true;
  };
  auto tables = std::make_unique<Tables>();
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    const char alone = static_cast<char>(lead);
    Unit single;
    const bool standsAlone = convert(&alone, 1, single);
    tables->last[lead - 0x80] = single;
    for (unsigned next = 0; next <= 0xFF; ++next) {
      Unit& unit = tables->pair[(lead - 0x80) << 8 | next];
      const bool couldTrail = lead >= 0x81 && lead <= 0xFE && next >= 0x40 && next <= 0xFE && next != 0x7F;
      if (standsAlone) {
        unit = single;
      } else if (couldTrail) {
        const char both[2] = {alone, static_cast<char>(next)};
        if (!convert(both, 2, unit)) unit.span = 2;
      }
    }
  }
  iconv_close(cd);
  return tables;
}

const Tables& tables() {
  static const std::unique_ptr<Tables> built = buildTables();
  return *built;
}

std::uint64_t load8(const unsigned char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  return word;
}

// Bytes of the ASCII run at the start of text, sixteen and eight at a time.
[[gnu::always_inline]] inline std::size_t asciiRun(const unsigned char* text, std::size_t size) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t n = 0;
  for (; n + 16 <= size; n += 16)
    if ((load8(text + n) | load8(text + n + 8)) & kHighBits) break;
  for (; n + 8 <= size; n += 8)
    if (load8(text + n) & kHighBits) break;
  // The last eight bytes at once, overlapping what is already known to be ASCII.
  if (n + 8 > size && size >= 8 && !(load8(text + size - 8) & kHighBits)) return size;
  while (n < size && text[n] < 0x80) ++n;
  return n;
}

// Walks the text once, handing out its UTF-8 piece by piece: ASCII runs as
// they stand, the rest unit by unit from the tables. Answers the number of '?'.
template <class Sink>
std::size_t walk(std::string_view gbk, Sink& sink) {
  const Tables& table = tables();
  const auto* text = reinterpret_cast<const unsigned char*>(gbk.data());
  const std::size_t size = gbk.size();
  std::size_t lost = 0;
  for (std::size_t i = 0; i < size;) {
    const unsigned lead = text[i];
    if (lead < 0x80) {
      const std::size_t run = asciiRun(text + i, size - i);
      sink.append(gbk.data() + i, run);
      i += run;
      continue;
    }
    const Unit& unit = i + 1 < size ? table.pair[(lead - 0x80) << 8 | text[i + 1]] : table.last[lead - 0x80];
    sink.put(unit);
    lost += unit.lost;
    i += unit.span;
  }
  return lost;
}

struct SizeCounter {
  std::size_t size = 0;
  void append(const char*, std::size_t n) { size += n; }
  void put(const Unit& unit) { size += unit.length; }
};

struct Writer {
  char* out;
  char* end;
  void append(const char* bytes, std::size_t n) {
    std::memcpy(out, bytes, n);
    out += n;
  }
  // All three bytes at once where they fit; the length decides what counts.
  void put(const Unit& unit) {
    if (end - out >= 3)
      std::memcpy(out, unit.utf8, 3);
    else
      for (unsigned k = 0; k < unit.length; ++k) out[k] = unit.utf8[k];
    out += unit.length;
  }
};

// The text from its first byte that is not ASCII on: measured, then
// written into a string of the final size.
[[gnu::noinline]] std::string decodeFrom(std::string_view gbk, std::size_t ascii) {
  const std::string_view rest = gbk.substr(ascii);
  SizeCounter counter;
  walk(rest, counter);
  std::string out(ascii + counter.size, '\0');
  std::memcpy(out.data(), gbk.data(), ascii);
  Writer writer{out.data() + ascii, out.data() + out.size()};
  if (const std::size_t lost = walk(rest, writer))
    reportProblem("text is not valid GBK: " + std::to_string(lost) + " byte sequence(s) replaced by '?'");
  return out;
}

}  // namespace

std::string fromGbk(std::string_view gbk) {
  // ASCII reads the same in UTF-8; most texts are ASCII or start so.
  const std::size_t ascii = asciiRun(reinterpret_cast<const unsigned char*>(gbk.data()), gbk.size());
  return ascii == gbk.size() ? std::string(gbk) : decodeFrom(gbk, ascii);
}

}  // namespace platform
