/*
 * Writes and reads records of std::string members through a table of names and member pointers. A
 * derived record supplies kTypeName and declaredFields(); wireOrder() sorts that table, and
 * writeFields() and readFields() both walk the sorted result, so the two directions cannot
 * disagree on the order.
 */
#pragma once
// A record of String fields. The binary message does not ask for declared order,
// so the fields travel sorted by name, ignoring ASCII case.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/rpc/bin_message.h"
#include "platform/rpc/wire_types.h"

namespace services {

template <class Self>
struct RecordField {
  // Only a view, kept in a static table by wireOrder(), so the text must live as long as the
  // program, as a literal does.
  std::string_view name;
  std::string Self::*member;
};

template <class Self>
class StringRecord : public platform::rpc::WireStruct {
 public:
  std::string_view typeName() const override { return Self::kTypeName; }
  void writeFields(platform::rpc::BinMessage& message) const override {
    for (const auto& field : wireOrder()) message.writeString(self().*field.member);
  }
  void readFields(platform::rpc::BinMessage& message) override {
    for (const auto& field : wireOrder()) self().*field.member = message.readString();
  }
  static const std::vector<RecordField<Self>>& wireOrder() {
    // Built on first use, once for each record type; later changes to what declaredFields()
    // returns would not be seen.
    static const std::vector<RecordField<Self>> order = [] {
      std::vector<RecordField<Self>> fields = Self::declaredFields();
      // The stable sort keeps declared order for names that differ only in ASCII case, so the
      // layout stays determined.
      std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) {
        return platform::compareTextAscii(a.name, b.name) < 0;
      });
      return fields;
    }();
    return order;
  }

 private:
  // Valid only when Self itself derives from StringRecord<Self>.
  const Self& self() const { return static_cast<const Self&>(*this); }
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace services
