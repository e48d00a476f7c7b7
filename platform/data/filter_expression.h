#pragma once
// A dataset filter such as "bankid='x' and PtlCode='y'": comparisons of fields
// with quoted texts or numbers, joined by and, or, not and parentheses.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/field.h"

namespace platform {

struct FieldRef {
  const Cell* cell = nullptr;  // nullptr: no such field
  FieldType type = FieldType::String;
};

class FilterExpression {
 public:
  // Throws DataSetError with the position of the fault for a malformed text.
  explicit FilterExpression(std::string_view text);
  ~FilterExpression();
  FilterExpression(FilterExpression&&) noexcept;
  FilterExpression& operator=(FilterExpression&&) noexcept;

  // Field names are looked up through the callback; an unknown field throws.
  bool matches(const std::function<FieldRef(std::string_view name)>& lookup) const;

  struct Node;

 private:
  std::unique_ptr<Node> root_;
};

}  // namespace platform
