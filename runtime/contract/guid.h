#pragma once
// Interface identities. Written as the usual registry text and parsed at
// compile time, so a typo in an identity is a build error, not a silent miss.
#include <cstdint>

namespace rt {

struct Guid {
  uint32_t d1 = 0;
  uint16_t d2 = 0, d3 = 0;
  uint8_t d4[8] = {};
  bool operator==(const Guid&) const = default;
};

namespace detail {
consteval uint32_t hexDigit(char c) {
  if (c >= '0' && c <= '9') return uint32_t(c - '0');
  if (c >= 'A' && c <= 'F') return uint32_t(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return uint32_t(c - 'a' + 10);
  throw "not a hexadecimal digit";
}
consteval uint32_t hexAt(const char* s, int first, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value * 16 + hexDigit(s[first + i]);
  return value;
}
}  // namespace detail

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
consteval Guid guid(const char (&s)[39]) {
  if (s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
    throw "malformed interface identity";
  Guid g;
  g.d1 = detail::hexAt(s, 1, 8);
  g.d2 = uint16_t(detail::hexAt(s, 10, 4));
  g.d3 = uint16_t(detail::hexAt(s, 15, 4));
  g.d4[0] = uint8_t(detail::hexAt(s, 20, 2));
  g.d4[1] = uint8_t(detail::hexAt(s, 22, 2));
  for (int i = 0; i < 6; ++i) g.d4[2 + i] = uint8_t(detail::hexAt(s, 25 + 2 * i, 2));
  return g;
}

}  // namespace rt
