#pragma once
// One parameter value as the test middleware sees it on the wire. Kept apart
// from the client's codec types on purpose: the middleware reads the bytes its own way.
#include <cstdint>
#include <string>
#include <vector>

namespace testbed {

enum class WireKind { String, Integer, Double, Currency, Boolean, Binary, StringArray, Record, Variant };

struct WireValue {
  WireKind kind = WireKind::String;
  bool present = true;             // Binary, StringArray, Record: false for nil
  std::string text{};              // String; Binary bytes; Record type name; Variant string
  std::int64_t number = 0;         // Integer; Currency (value × 10000); Boolean 0/1
  double real = 0;                 // Double
  std::vector<std::string> items{};  // StringArray items; Record fields in wire order
  std::int32_t variantCode = 0;    // Variant: the type code

  bool operator==(const WireValue&) const = default;
};

// Readable form for test messages.
std::string toText(const WireValue& value);

}  // namespace testbed
