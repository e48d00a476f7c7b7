// Saves the whole screen of the display in force as a PNG, for the demo
// under a virtual display. Usage: ScreenShot file.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ScreenShot file.png\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "ScreenShot: cannot grab the screen into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
