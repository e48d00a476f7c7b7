#include "platform/gui/image_file.h"

#include <QBuffer>
#include <QImageReader>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// Qt's built-in reader for the file's first bytes, or none. Qt would
// otherwise ask every image plugin whether it can read them, loading each.
const char* builtInFormat(const std::string& bytes) {
  if (bytes.starts_with("BM")) return "BMP";
  if (bytes.starts_with("\x89PNG")) return "PNG";
  return nullptr;
}

}  // namespace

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
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  const char* format = builtInFormat(bytes);
  QImageReader reader(&buffer, format);
  // Even given a format, Qt asks every plugin first unless told not to.
  reader.setAutoDetectImageFormat(!format);
  const QImage image = reader.read();
  if (image.isNull())
    throw ImageFileError("\"" + path + "\" is not a BMP, PNG or JPEG picture");
  return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                 : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace platform
