#pragma once
// The sides of a control on which frames and borders are drawn.
#include <QMetaType>
#include <cstdint>
#include <initializer_list>

enum TSide : uint8_t { sdLeft, sdTop, sdRight, sdBottom };

// A set of sides; bit 0 is sdLeft, so all four sides are the value 15.
struct TSides {
  uint8_t bits = 0;

  constexpr TSides() = default;
  constexpr TSides(std::initializer_list<TSide> sides) {
    for (TSide side : sides) bits |= static_cast<uint8_t>(1u << side);
  }
  static constexpr TSides fromBits(unsigned value) {
    TSides sides;
    sides.bits = static_cast<uint8_t>(value & 15u);
    return sides;
  }
  static constexpr TSides all() { return fromBits(15); }

  constexpr bool has(TSide side) const { return bits & (1u << side); }
  constexpr bool empty() const { return bits == 0; }
  friend constexpr bool operator==(TSides, TSides) = default;
};

Q_DECLARE_METATYPE(TSides)
