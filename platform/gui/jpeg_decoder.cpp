#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>

#include <jpeglib.h>

#include <QImageReader>

#include "platform/gui/image_file.h"

namespace platform {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Warnings of a damaged file end in an error anyway; no need to print them.
void onMessage(j_common_ptr) {}

void onError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

}  // namespace

QImage decodeJpeg(const std::string& bytes) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = onError;
  errors.base.output_message = onMessage;
  // Only plain data lives across the jump: the image is built after it.
  QImage* volatile result = nullptr;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    delete result;
    throw ImageFileError(std::string("not a readable JPEG: ") + errors.message);
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // A damaged or hostile header may claim up to 65500 × 65500 pixels; hold
  // JPEG to the same memory limit as Qt's readers of the other formats (0: none).
  const std::uint64_t bytesNeeded = std::uint64_t{info.image_width} * info.image_height * 4;
  const std::uint64_t limit = std::uint64_t(QImageReader::allocationLimit()) * 1024 * 1024;
  if (limit > 0 && bytesNeeded > limit) {
    const std::string size = std::to_string(info.image_width) + " x " + std::to_string(info.image_height);
    jpeg_destroy_decompress(&info);
    throw ImageFileError("JPEG of " + size + " pixels is too large");
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  result = new QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                      QImage::Format_RGB888);
  if (result->isNull()) {
    jpeg_destroy_decompress(&info);
    delete result;
    throw ImageFileError("no memory for the JPEG's pixels");
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = result->scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  QImage image = result->convertToFormat(QImage::Format_RGB32);
  delete result;
  return image;
}

}  // namespace platform
