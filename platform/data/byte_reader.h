#pragma once
// Reads the little-endian integers and byte runs of the dataset formats,
// refusing to run past the end; errors name what was read and where.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/field.h"

namespace platform {

class ByteReader {
 public:
  // format names the bytes in errors ("data packet", ...).
  ByteReader(std::string_view in, const char* format) : in_(in), format_(format) {}

  std::string_view bytes(size_t count, std::string_view what) {
    if (in_.size() - pos_ < count) fail(std::string(format_) + " ends inside " + std::string(what));
    auto part = in_.substr(pos_, count);
    pos_ += count;
    return part;
  }
  uint64_t little(int count, std::string_view what) {
    auto part = bytes(static_cast<size_t>(count), what);
    uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(part[i]);
    return v;
  }
  uint8_t u8(std::string_view what) { return static_cast<uint8_t>(little(1, what)); }
  uint16_t u16(std::string_view what) { return static_cast<uint16_t>(little(2, what)); }
  uint32_t u32(std::string_view what) { return static_cast<uint32_t>(little(4, what)); }
  uint64_t u64(std::string_view what) { return little(8, what); }
  bool atEnd() const { return pos_ == in_.size(); }
  size_t remaining() const { return in_.size() - pos_; }
  size_t position() const { return pos_; }
  void seek(size_t position) { pos_ = position; }
  [[noreturn]] void fail(const std::string& what) const { failAt(pos_, what); }
  // A fault found after reading on, named at the byte where it began.
  [[noreturn]] void failAt(size_t position, const std::string& what) const {
    throw DataSetError(std::string(format_) + ": " + what + " at byte " + std::to_string(position));
  }

 private:
  std::string_view in_;
  const char* format_;
  size_t pos_ = 0;
};

}  // namespace platform
