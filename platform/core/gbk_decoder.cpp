// GBK to UTF-8 through tables built once from the system's own GBK
// converter, so the results match it byte for byte.
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/core/gbk.h"
#include "platform/core/problem_report.h"

namespace platform {
namespace {

constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLastLead = 0xFE;
constexpr unsigned kFirstTrail = 0x40;
constexpr unsigned kLastTrail = 0xFE;
constexpr unsigned kTrails = kLastTrail - kFirstTrail + 1;

// A lead byte and a byte that could trail it are one unit, a character or one
// '?'; any other byte stands alone, so a line break or a "<" after a stray
// lead byte stays a character of its own.
// Unsigned wrap-around makes each range one comparison, and & keeps the test
// free of branches.
bool couldTrail(unsigned lead, unsigned next) {
  return (lead - kFirstLead <= kLastLead - kFirstLead) & (next - kFirstTrail <= kLastTrail - kFirstTrail) &
         (next != 0x7F);
}

// The UTF-8 of one unit, or '?'. Every GBK character lies in the Basic
// Multilingual Plane and outside ASCII: two or three bytes, so a unit of one
// byte is always the '?' of a loss.
struct Unit {
  char utf8[3] = {'?'};
  std::uint8_t length = 1;
  bool lost() const { return length == 1; }
};

struct Tables {
  Unit single[0x80];  // a byte from 0x80 on, standing alone
  Unit pair[(kLastLead - kFirstLead + 1) * kTrails];  // a lead byte and a byte that could trail it
};

std::unique_ptr<Tables> buildTables() {
  const iconv_t cd = iconv_open("UTF-8", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert from GBK to UTF-8");
  auto convert = [cd](const char* gbk, std::size_t size, Unit& unit) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(gbk);
    Unit converted;
    char* dst = converted.utf8;
    std::size_t dstLeft = sizeof converted.utf8;
    if (iconv(cd, &src, &size, &dst, &dstLeft) == static_cast<std::size_t>(-1) || size != 0) return;
    converted.length = static_cast<std::uint8_t>(dst - converted.utf8);
    unit = converted;
  };
  auto tables = std::make_unique<Tables>();
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    const char alone = static_cast<char>(lead);
    convert(&alone, 1, tables->single[lead - 0x80]);
    for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail) {
      if (!couldTrail(lead, trail)) continue;
      const char both[2] = {alone, static_cast<char>(trail)};
      convert(both, 2, tables->pair[(lead - kFirstLead) * kTrails + trail - kFirstTrail]);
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
std::size_t walk(const Tables& table, std::string_view gbk, Sink& sink) {
  const auto* text = reinterpret_cast<const unsigned char*>(gbk.data());
  const std::size_t size = gbk.size();
  std::size_t lost = 0;
  for (std::size_t i = 0; i < size;) {
    if (text[i] < 0x80) {
      const std::size_t run = asciiRun(text + i, size - i);
      sink.append(gbk.data() + i, run);
      i += run;
      continue;
    }
    // Runs of two-byte units, the bulk of Chinese text, in a loop of their
    // own. The step follows from the bytes alone, not from the table, so a
    // unit need not wait for the lookup of the one before it.
    while (i + 1 < size && couldTrail(text[i], text[i + 1])) {
      const Unit& unit = table.pair[(text[i] - kFirstLead) * kTrails + text[i + 1] - kFirstTrail];
      sink.put(unit);
      lost += unit.lost();
      i += 2;
    }
    if (i < size && text[i] >= 0x80) {
      const Unit& unit = table.single[text[i] - 0x80];
      sink.put(unit);
      lost += unit.lost();
      ++i;
    }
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

// The string sized for a text about to be written over it. What it held is
// not kept: when it must grow, it is replaced by one of the exact size.
char* sizedFor(std::string& text, std::size_t size) {
  if (size > text.capacity())
    text = std::string(size, '\0');
  else
    text.resize(size);
  return text.data();
}

// The text from its first byte that is not ASCII on: measured, then written
// into the string at its final size.
[[gnu::noinline]] void decodeFrom(std::string_view gbk, std::size_t ascii, std::string& utf8) {
  const Tables& table = tables();
  const std::string_view rest = gbk.substr(ascii);
  SizeCounter counter;
  walk(table, rest, counter);
  char* out = sizedFor(utf8, ascii + counter.size);
  std::memcpy(out, gbk.data(), ascii);
  Writer writer{out + ascii, out + utf8.size()};
  if (const std::size_t lost = walk(table, rest, writer))
    reportProblem("text is not valid GBK: " + std::to_string(lost) + " byte sequence(s) replaced by '?'");
}

}  // namespace

std::size_t gbkSequenceLength(std::string_view gbk) {
  if (gbk.empty()) return 0;
  return gbk.size() > 1 && couldTrail(static_cast<unsigned char>(gbk[0]), static_cast<unsigned char>(gbk[1])) ? 2 : 1;
}

void fromGbk(std::string_view gbk, std::string& utf8) {
  // ASCII reads the same in UTF-8; most texts are ASCII or start so.
  const std::size_t ascii = asciiRun(reinterpret_cast<const unsigned char*>(gbk.data()), gbk.size());
  if (ascii == gbk.size())
    std::memcpy(sizedFor(utf8, ascii), gbk.data(), ascii);
  else
    decodeFrom(gbk, ascii, utf8);
}

std::string fromGbk(std::string_view gbk) {
  std::string utf8;
  fromGbk(gbk, utf8);
  return utf8;
}

std::string quotedGbk(std::string_view gbk) {
  const Tables& table = tables();
  const auto* text = reinterpret_cast<const unsigned char*>(gbk.data());
  std::string quoted;
  auto escape = [&](std::size_t from, std::size_t count) {
    for (std::size_t k = from; k < from + count; ++k) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", text[k]);
      quoted += hex;
    }
  };
  for (std::size_t i = 0; i < gbk.size();) {
    if (text[i] < 0x80) {
      if (text[i] < 0x20 || text[i] == 0x7F) escape(i, 1);
      else quoted += static_cast<char>(text[i]);
      ++i;
      continue;
    }
    const bool pair = i + 1 < gbk.size() && couldTrail(text[i], text[i + 1]);
    const Unit& unit = pair ? table.pair[(text[i] - kFirstLead) * kTrails + text[i + 1] - kFirstTrail]
                            : table.single[text[i] - 0x80];
    const std::size_t length = pair ? 2 : 1;
    if (unit.lost()) escape(i, length);
    else quoted.append(unit.utf8, unit.length);
    i += length;
  }
  return quoted;
}

}  // namespace platform
