#pragma once
// The arrays of strings the middleware's libraries declare. Count is the number
// of items in use; the storage behind it grows in steps and may be longer.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rpc/bin_message.h"
#include "platform/rpc/wire_types.h"

namespace services {

template <class Self>
class StringArrayOf : public platform::rpc::WireArray {
 public:
  std::int32_t Count() const { return count_; }
  // Length of the storage; never less than Count.
  std::int32_t Capacity() const { return static_cast<std::int32_t>(items_.size()); }

  const std::string& Items(std::int32_t index) const {
    checkBounds(index);
    return items_[index];
  }
  void SetItems(std::int32_t index, std::string text) {
    checkBounds(index);
    items_[index] = std::move(text);
  }
  void Resize(std::int32_t count) {
    if (count == count_) return;
    if (count < 0) throw std::invalid_argument("Invalid array size " + std::to_string(count));
    items_.resize(count);
    count_ = count;
  }
  void Clear() {
    items_.clear();
    count_ = 0;
  }
  void Delete(std::int32_t index) {
    if (index < 0 || index >= count_) throw std::out_of_range("Invalid index " + std::to_string(index));
    items_.erase(items_.begin() + index, items_.begin() + index + 1);
    --count_;
    items_.resize(count_);
  }
  // Lengthens the storage only: by a quarter over 64, by 16 over 8, else by 4.
  void Grow() {
    const std::size_t length = items_.size();
    const std::size_t delta = length > 64 ? length / 4 : length > 8 ? 16 : 4;
    items_.resize(length + delta);
  }
  void Assign(const Self& source) {
    if (&source == this) return;  // clearing first would lose every item
    Clear();
    Resize(source.count_);
    for (std::int32_t i = 0; i < count_; ++i) items_[i] = source.items_[i];
  }

  std::string_view typeName() const override { return Self::kTypeName; }
  std::int32_t wireCount() const override { return count_; }
  void writeItems(platform::rpc::BinMessage& message) const override {
    for (std::int32_t i = 0; i < count_; ++i) message.writeString(items_[i]);
  }
  // Each item's text is read into its own storage, so reading a reply again
  // into the same array allocates nothing; a reply that breaks off leaves the
  // rest empty.
  void readItems(platform::rpc::BinMessage& message, std::int32_t count) override {
    items_.resize(count);
    count_ = count;
    std::int32_t i = 0;
    try {
      for (; i < count; ++i) message.readString(items_[i]);
    } catch (...) {
      for (; i < count; ++i) items_[i].clear();
      throw;
    }
  }
  std::size_t minItemWireSize() const override { return 4; }  // a string's length

 protected:
  void checkBounds(std::int32_t index) const {
    if (index < 0 || index >= count_)
      throw std::out_of_range("Array index out of bounds (" + std::to_string(index) + ").");
  }

  std::int32_t count_ = 0;
  std::vector<std::string> items_;
};

// Query parameters, one "NAME=value" text per item.
class TStringArray : public StringArrayOf<TStringArray> {
 public:
  static constexpr const char* kTypeName = "TStringArray";
  // Stores the text after the last item, growing the storage when it is full.
  std::int32_t Add(std::string text) {
    const std::int32_t index = count_;
    if (count_ == Capacity()) Grow();
    items_[index] = std::move(text);
    ++count_;
    return index;
  }
};

class TBillNoListArray : public StringArrayOf<TBillNoListArray> {
 public:
  static constexpr const char* kTypeName = "TBillNoListArray";
};

class TParams : public StringArrayOf<TParams> {
 public:
  static constexpr const char* kTypeName = "TParams";
};

}  // namespace services
