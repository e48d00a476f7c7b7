/*
 * Formats a wire value as one line of text, choosing the form by its kind and putting nil before
 * everything else.
 */
#include "testbed/middleware/wire_value.h"

namespace testbed {

std::string toText(const WireValue& value) {
  if (!value.present) return "nil";
  auto joined = [&] {
    std::string out;
    // The separator goes in once out has text, so leading empty items add none.
    for (const auto& item : value.items) out += (out.empty() ? "" : ", ") + item;
    return out;
  };
  switch (value.kind) {
    case WireKind::String: return "String \"" + value.text + "\"";
    case WireKind::Integer: return "Integer " + std::to_string(value.number);
    case WireKind::Double: return "Double " + std::to_string(value.real);
    // Shows the scaled integer undivided: 12.5 is held as 125000 and prints as "Currency
    // 125000/10000".
    case WireKind::Currency: return "Currency " + std::to_string(value.number) + "/10000";
    case WireKind::Boolean: return value.number ? "Boolean true" : "Boolean false";
    case WireKind::Binary: return "Binary of " + std::to_string(value.text.size()) + " bytes";
    case WireKind::StringArray: return "Array [" + joined() + "]";
    case WireKind::Record: return "Record " + value.text + " {" + joined() + "}";
    case WireKind::Variant:
      // Prints both the text and the number, whichever of them the type code uses.
      return "Variant type " + std::to_string(value.variantCode) + " (" + value.text + std::to_string(value.number) +
             ")";
  }
  return "?";
}

}  // namespace testbed
