#pragma once
// The value types a remote call carries besides strings and numbers, and the
// two shapes of complex type (records and arrays) the message knows how to write.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::rpc {

class BinMessage;

using Bytes = std::vector<std::uint8_t>;
// A Binary parameter: a byte buffer the receiver owns, or nil.
using Binary = std::optional<Bytes>;

// A money amount kept as value × 10000, exactly as on the wire.
struct Currency {
  std::int64_t scaled = 0;
  bool operator==(const Currency&) const = default;
};

struct VariantNull {
  bool operator==(const VariantNull&) const = default;
};
// The Variant values the middleware answers with: unassigned, null, integer, double, boolean, text.
using Variant = std::variant<std::monostate, VariantNull, std::int32_t, double, bool, std::string>;

// A type the middleware knows by name.
class WireType {
 public:
  virtual ~WireType() = default;
  virtual std::string_view typeName() const = 0;
};

// A record: written with its type name, then its fields.
class WireStruct : public WireType {
 public:
  virtual void writeFields(BinMessage& message) const = 0;
  virtual void readFields(BinMessage& message) = 0;
};

// An array: written as its count, then its items.
class WireArray : public WireType {
 public:
  virtual std::int32_t wireCount() const = 0;
  virtual void writeItems(BinMessage& message) const = 0;
  // Replaces the content with `count` items read from the message.
  virtual void readItems(BinMessage& message, std::int32_t count) = 0;
  // The fewest bytes one item takes on the wire, to check a count against the bytes left.
  virtual std::size_t minItemWireSize() const = 0;
};

}  // namespace platform::rpc
