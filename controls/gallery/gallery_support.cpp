/*
 * Carries a gallery program from its command line to the written PNG files. run creates the
 * QApplication and the output folder, then calls the sheet functions in order; each builds its
 * picture and hands it to save. save throws when a file cannot be written, and run turns that into
 * a message and exit code 1, leaving later sheets unpainted. The event helpers use sendEvent, so
 * the control has handled the event by the time they return.
 */
#include "gallery_support.h"

#include <QDir>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <cstdio>
#include <stdexcept>

#include "platform/gui/canvas_font.h"
#include "platform/gui/qt_chinese_texts.h"
#include "platform/gui/testing/widget_harness.h"

namespace gallery {

namespace {
// Set by run before the first sheet is painted; save depends on it.
QString outputFolder;
}

void save(const QImage& image, const char* name) {
  const QString path = outputFolder + QStringLiteral("/") + QString::fromLatin1(name) + QStringLiteral(".png");
  if (!image.save(path)) throw std::runtime_error("cannot write " + path.toStdString());
  std::printf("%s\n", path.toLocal8Bit().constData());
}

QImage blank(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

Sheet::Sheet(int columns, int cellWidth, int cellHeight, int cells)
    : columns_(columns), cellWidth_(cellWidth), cellHeight_(cellHeight) {
  host_.setColor(0xF0F0F0);
  host_.setFrameWidth(0);
  // The row count rounds up: 16 cells in 3 columns give (16 + 2) / 3 = 6 rows.
  host_.resize(columns * cellWidth, ((cells + columns - 1) / columns) * cellHeight);
  host_.show();
  QApplication::setActiveWindow(&host_);
}

void Sheet::save(const char* name) { gallery::save(host_.grab().toImage(), name); }

void enter(QWidget* widget) {
  QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(widget, &event);
}

// No release follows, so the control is still held down when the sheet is grabbed.
void press(QWidget* widget) {
  QMouseEvent event(QEvent::MouseButtonPress, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void focusIn(QWidget* widget) {
  QFocusEvent event(QEvent::FocusIn);
  QApplication::sendEvent(widget, &event);
}

QImage contextMenuPicture(QWidget* widget) {
  QMenu* menu = platform::testing::openContextMenu(*widget);
  if (!menu) throw std::runtime_error("no menu opened");
  // The picture is taken while the menu is open, and menu is not touched after close.
  const QImage picture = menu->grab().toImage();
  menu->close();
  return picture;
}

int run(int argc, char** argv, const SheetList& sheets) {
  const char* program = argc > 0 ? argv[0] : "gallery";
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", program);
    return 2;
  }
  // Qt reads this variable while QApplication is constructed, so it has to be set before that; a
  // value already in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::useFormFontAsApplicationFont();
  platform::installQtChineseTexts();  // as the programs do
  outputFolder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(outputFolder)) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  for (const auto& [name, paint] : sheets) {
    try {
      paint();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: sheet %s: %s\n", program, name, e.what());
      return 1;
    }
  }
  return 0;
}

}  // namespace gallery
