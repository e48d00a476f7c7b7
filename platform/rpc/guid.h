#pragma once
// A 16-byte GUID in the layout Windows keeps in memory (first three groups
// little-endian), which is how it travels in a remote-call message.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::rpc {

struct Guid {
  std::array<std::uint8_t, 16> bytes{};

  // A fresh random (version 4) GUID.
  static Guid create();
  // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; nothing on any other text.
  static std::optional<Guid> fromText(std::string_view text);
  // The id given in its four parts, as interface declarations hold it.
  static Guid fromParts(std::uint32_t d1, std::uint16_t d2, std::uint16_t d3, const std::uint8_t (&d4)[8]);
  // The same braced upper-case form.
  std::string toText() const;

  bool operator==(const Guid&) const = default;
  auto operator<=>(const Guid&) const = default;
};

}  // namespace platform::rpc
