// JPEG pictures from the skin and resource folders, decoded through libjpeg
// with our own error handling.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gui/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    platform::decodeJpeg(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const platform::ImageFileError&) {
    // Not a picture: the caller shows none.
  }
  return 0;
}
