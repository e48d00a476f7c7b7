#include "gbk.h"

#include "platform/core/problem_report.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace platform {
namespace {

// One converter per thread; iconv descriptors are not thread-safe.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts, replacing each unconvertible input unit by '?'. skipUnit tells
  // how many input bytes one bad unit spans. Answers the number replaced.
  std::size_t convert(std::string_view in, std::string& out,
                      std::size_t (*skipUnit)(const char*, std::size_t)) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.clear();
    out.reserve(in.size() * 2 + 4);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    std::size_t replaced = 0;
    char buffer[1024];
    while (srcLeft > 0) {
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, dst - buffer);
      if (rc != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (truncated input): replace one unit and go on.
      std::size_t skip = skipUnit(src, srcLeft);
      src += skip;
      srcLeft -= skip;
      out.push_back('?');
      ++replaced;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return replaced;
  }

 private:
  iconv_t cd_;
};

// Bytes of the UTF-8 character at p: as many as its lead byte announces, but
// never past a byte that cannot continue it, so a broken sequence does not
// swallow the text after it.
std::size_t skipUtf8(const char* p, std::size_t left) {
  const std::size_t announced = std::min(utf8SequenceLength(static_cast<unsigned char>(*p)), left);
  std::size_t n = 1;
  while (n < announced && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
  return n;
}

Converter& encoder() {
  thread_local Converter converter("GBK", "UTF-8");
  return converter;
}

// Bytes of the GBK form of one UTF-8 character: 1 for ASCII, a one-byte GBK
// character (the euro sign) or one GBK cannot hold (it becomes '?'), else 2.
std::size_t gbkCharWidth(std::string_view character) {
  if (character.size() == 1) return 1;
  std::string out;
  encoder().convert(character, out, skipUtf8);
  return out.size();
}

}  // namespace

std::string toGbk(std::string_view utf8, std::size_t& lost) {
  std::string out;
  lost = encoder().convert(utf8, out, skipUtf8);
  return out;
}

std::string toGbk(std::string_view utf8) {
  std::size_t lost = 0;
  std::string out = toGbk(utf8, lost);
  if (lost > 0)
    reportProblem("GBK cannot hold " + std::to_string(lost) + " character(s) of \"" +
               std::string(utf8) + "\"; replaced by '?'");
  return out;
}

std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

std::size_t gbkWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = skipUtf8(utf8.data() + i, utf8.size() - i);
    width += gbkCharWidth(utf8.substr(i, n));
    i += n;
  }
  return width;
}

std::string gbkCut(std::string_view utf8, std::size_t maxBytes) {
  std::size_t width = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t n = skipUtf8(utf8.data() + i, utf8.size() - i);
    // A character the text's end cut off is left out.
    if (i + n == utf8.size() && n < utf8SequenceLength(static_cast<unsigned char>(utf8[i]))) break;
    std::size_t w = gbkCharWidth(utf8.substr(i, n));
    if (width + w > maxBytes) break;
    width += w;
    i += n;
  }
  return std::string(utf8.substr(0, i));
}

std::string asciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

int compareTextAscii(std::string_view a, std::string_view b) {
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    int d = lower(static_cast<unsigned char>(a[i])) - lower(static_cast<unsigned char>(b[i]));
    if (d != 0) return d < 0 ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool sameTextAscii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && compareTextAscii(a, b) == 0;
}

}  // namespace platform
