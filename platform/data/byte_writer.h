#pragma once
// Writes the little-endian integers and byte runs of the dataset formats.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class ByteWriter {
 public:
  void bytes(std::string_view data) { out_.append(data); }
  void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void u16(uint16_t v) { little(v, 2); }
  void u32(uint32_t v) { little(v, 4); }
  void u64(uint64_t v) { little(v, 8); }
  void little(uint64_t v, int count) {
    for (int i = 0; i < count; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  size_t size() const { return out_.size(); }
  // Overwrites two bytes already written (a size known only later).
  void patch16(size_t at, uint16_t v) {
    out_[at] = static_cast<char>(v & 0xFF);
    out_[at + 1] = static_cast<char>(v >> 8);
  }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

}  // namespace platform
