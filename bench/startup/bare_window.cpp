// The bare baseline of the start-up and idle-memory benchmarks: a Qt Widgets
// program that shows one empty window, as large as Client's main window (the
// screen's work area), and reports it through the same switch as Client.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "shell/startup/first_shown_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setGeometry(window.screen()->availableGeometry());
  window.show();
  shell::TFirstShownReport::installWhenAsked(window);
  return app.exec();
}
