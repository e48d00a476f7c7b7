// The bare baseline of the start-up and idle-memory benchmarks: a Qt Widgets
// program that shows one empty window of the main window's design size and
// reports it through the same switch as Client.
#include <QApplication>
#include <QWidget>

#include "shell/startup/first_shown_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(947, 516);
  window.show();
  shell::TFirstShownReport::installWhenAsked(window);
  return app.exec();
}
