#include "platform/gui/image_file.h"

#include <fstream>
#include <iterator>

namespace platform {

QImage loadImageFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ImageFileError("cannot open picture file \"" + path + "\"");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xD8) {
    try {
      return decodeJpeg(bytes);
    } catch (const ImageFileError& e) {
      throw ImageFileError("\"" + path + "\": " + e.what());
    }
  }
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
    throw ImageFileError("\"" + path + "\" is not a BMP, PNG or JPEG picture");
  return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                 : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace platform
