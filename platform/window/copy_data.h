#pragma once
// The copy-data message between windows of one process: LParam is the
// address of a CopyDataStruct, valid while the receiver handles the send.
#include <cstdint>

namespace platform {

constexpr uint32_t WM_COPYDATA = 0x004A;

struct CopyDataStruct {
  uintptr_t dwData = 0;  // what the data is, by agreement of the two sides
  uint32_t cbData = 0;   // bytes at lpData
  const void* lpData = nullptr;
};

}  // namespace platform
