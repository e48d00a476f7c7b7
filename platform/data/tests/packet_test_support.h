#pragma once
// What the packet codec tests share: bytes as hexadecimal text, and a check
// that a reader refuses a packet with the message expected.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/data/field.h"

namespace platform::testing {

inline std::string hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The reader (or writer) must throw DataSetError whose text holds message.
template <typename Reader, typename Packet>
void expectRefused(Reader read, const Packet& packet, const std::string& message, const std::string& what) {
  try {
    read(packet);
    ADD_FAILURE() << what << ": accepted";
  } catch (const DataSetError& error) {
    EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << what << ": " << error.what();
  }
}

}  // namespace platform::testing
