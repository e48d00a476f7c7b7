/*
 * Writes picture files into the temporary folder and loads them back, checking pixels,
 * transparency, errors and which libraries loading pulls in. Bytes come from Qt's own writers,
 * from literals where those writers would spoil the test, or from an encoded picture altered
 * afterwards. Failures are expected as ImageFileError, with a message that says which file or size
 * was at fault.
 */
#include "platform/gui/image_file.h"

#include <gtest/gtest.h>

#include <link.h>

#include <QBuffer>
#include <QDir>
#include <fstream>

#include "platform/gui/testing/widget_harness.h"

namespace platform {
namespace {

std::string writeFile(const std::string& name, const QByteArray& bytes) {
  const std::string path = QDir::tempPath().toStdString() + "/image_file_test_" + name;
  // The stream is a temporary that ends with this statement, so the file is flushed and closed
  // before the caller gets its path. The explicit size lets zero bytes through.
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
    // The file is named after the format without an extension, so the loader has to tell the
    // format from the content.
    const QImage loaded = loadImageFile(writeFile(format, encoded(picture, format)));
    ASSERT_EQ(loaded.size(), QSize(6, 4));
    const QColor middle(loaded.pixel(3, 2));
    // JPEG is lossy, and the transparent corner disturbs its neighbours, so the colour may be off
    // by up to 8.
    EXPECT_NEAR(middle.red(), 200, 8);
    EXPECT_NEAR(middle.green(), 30, 8);
  }
  const QImage png = loadImageFile(writeFile("alpha.png", encoded(picture, "PNG")));
  EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
}

// Any of Qt's image format plugins mapped in this process.
bool imagePluginLoaded() {
  bool found = false;
  // The callback is a plain C function pointer, so the lambda can capture nothing and found
  // travels through the data pointer. Returning 0 keeps the walk over the loaded libraries going.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        if (std::string(info->dlpi_name).find("/imageformats/") != std::string::npos) *static_cast<bool*>(data) = true;
        return 0;
      },
      &found);
  return found;
}

TEST(ImageFile, BmpAndPngLoadNoImagePlugin) {
  // In a fresh process: another test here may have loaded the plugins.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The threadsafe style starts the program anew and runs this test from its top, so the child
  // makes its own application here too.
  testing::ensureGuiApplication();
  // One red pixel in each, written out here: Qt's writers would load the plugins first.
  const QByteArray files[] = {
      QByteArray("\x42\x4D\x3A\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00"
                 "\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x04\x00\x00\x00\x13\x0B\x00\x00"
                 "\x13\x0B\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\x00",
                 58),
      QByteArray("\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01"
                 "\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xDE\x00\x00\x00\x0C\x49\x44\x41"
                 "\x54\x78\x9C\x63\xF8\xCF\xC0\x00\x00\x03\x01\x01\x00\xC9\xFE\x92\xEF\x00\x00\x00"
                 "\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
                 69),
  };
  // Runs in the child and reports through the exit code: 2 for a wrong pixel, 1 when a plugin was
  // mapped, 0 when both files loaded without one.
  const auto loadEach = [&] {
    for (const QByteArray& bytes : files) {
      if (loadImageFile(writeFile(bytes.left(3).toHex().toStdString(), bytes)).pixel(0, 0) != qRgb(255, 0, 0)) std::exit(2);
    }
    std::exit(imagePluginLoaded() ? 1 : 0);
  };
  EXPECT_EXIT(loadEach(), ::testing::ExitedWithCode(0), "");
}

TEST(ImageFile, BadFilesRaiseNamingTheFile) {
  testing::ensureGuiApplication();
  const std::string missing = QDir::tempPath().toStdString() + "/no_such_picture.bmp";
  const std::string truncatedJpeg = writeFile("cut.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4));
  const std::string garbage = writeFile("garbage.bmp", QByteArray("not a picture"));
  for (const std::string& path : {missing, truncatedJpeg, garbage}) {
    try {
      loadImageFile(path);
      // Reached only when the load returned instead of throwing; the loop still goes on to the
      // remaining files.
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
  // indexOf gives -1 when the marker is absent, and the writes below would then hit unrelated
  // bytes.
  ASSERT_GT(frame, 0);
  // Offsets 5 and 7 hold the height and the width, high byte first: 0xFFDC is 65500. At four bytes
  // a pixel that would take about 17 GB.
  for (int i = 5; i < 9; i += 2) {
    bytes[frame + i] = '\xFF';
    bytes[frame + i + 1] = '\xDC';
  }
  const std::string path = writeFile("huge.jpg", bytes);
  try {
    loadImageFile(path);
    ADD_FAILURE() << "loaded";
  } catch (const ImageFileError& e) {
    // Finding the number in the message shows that the size was read from the header, not that the
    // altered data merely failed to decode.
    EXPECT_NE(std::string(e.what()).find("65500"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace platform
