#pragma once
// A protocol number's family, its high byte: one dispatch thread serves each.
#include <cstdint>

namespace rt {

constexpr uint8_t ProtocolFamily(uint16_t protocol) { return static_cast<uint8_t>(protocol >> 8); }

}  // namespace rt
