#pragma once
// Pictures from files: BMP, PNG (with alpha) and JPEG. JPEG goes through
// libjpeg, the others through Qt's own readers.
#include <QImage>
#include <stdexcept>
#include <string>

namespace platform {

class ImageFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ImageFileError naming the file when it is missing or not a picture.
QImage loadImageFile(const std::string& path);

// JPEG bytes to an RGB image; throws ImageFileError when they are not a JPEG.
QImage decodeJpeg(const std::string& bytes);

}  // namespace platform
