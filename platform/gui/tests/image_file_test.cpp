#include "platform/gui/image_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <fstream>

#include "platform/gui/testing/widget_harness.h"

namespace platform {
namespace {

std::string writeFile(const std::string& name, const QByteArray& bytes) {
  const std::string path = QDir::tempPath().toStdString() + "/image_file_test_" + name;
  std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
  return path;
}

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

TEST(ImageFile, ReadsEachFormat) {
  testing::ensureGuiApplication();
  QImage picture(6, 4, QImage::Format_ARGB32);
  picture.fill(qRgba(200, 30, 40, 255));
  picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
  for (const char* format : {"BMP", "PNG", "JPG"}) {
    SCOPED_TRACE(format);
    const QImage loaded = loadImageFile(writeFile(format, encoded(picture, format)));
    ASSERT_EQ(loaded.size(), QSize(6, 4));
    const QColor middle(loaded.pixel(3, 2));
    EXPECT_NEAR(middle.red(), 200, 8);
    EXPECT_NEAR(middle.green(), 30, 8);
  }
  const QImage png = loadImageFile(writeFile("alpha.png", encoded(picture, "PNG")));
  EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
}

TEST(ImageFile, BadFilesRaiseNamingTheFile) {
  testing::ensureGuiApplication();
  const std::string missing = QDir::tempPath().toStdString() + "/no_such_picture.bmp";
  const std::string truncatedJpeg = writeFile("cut.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4));
  const std::string garbage = writeFile("garbage.bmp", QByteArray("not a picture"));
  for (const std::string& path : {missing, truncatedJpeg, garbage}) {
    try {
      loadImageFile(path);
      ADD_FAILURE() << path;
    } catch (const ImageFileError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

TEST(ImageFile, AJpegTooLargeToHoldRaisesInsteadOfDecoding) {
  testing::ensureGuiApplication();
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QByteArray bytes = encoded(picture, "JPG");
  // The frame header (FF C0, length, precision, height, width) claims 65500 × 65500, the most JPEG allows.
  const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
  ASSERT_GT(frame, 0);
  for (int i = 5; i < 9; i += 2) {
    bytes[frame + i] = '\xFF';
    bytes[frame + i + 1] = '\xDC';
  }
  const std::string path = writeFile("huge.jpg", bytes);
  try {
    loadImageFile(path);
    ADD_FAILURE() << "loaded";
  } catch (const ImageFileError& e) {
    EXPECT_NE(std::string(e.what()).find("65500"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace platform
