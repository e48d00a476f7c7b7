#pragma once
// For benchmarks and tests, never for users: with CLIENT_END_AFTER_SHOWN=MS in
// the environment, a window's first exposure on screen, once it is painted,
// writes the line "window shown" on stdout and the event loop ends MS
// milliseconds later with code 0. Header-only, so the benchmarks' bare Qt
// window reports through the same code as Client's main window.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace shell {

class TFirstShownReport : public QObject {
 public:
  // Call after the window's show(); does nothing without the switch.
  static void installWhenAsked(QWidget& window) {
    const char* value = std::getenv("CLIENT_END_AFTER_SHOWN");
    if (value == nullptr || window.windowHandle() == nullptr) return;
    window.windowHandle()->installEventFilter(new TFirstShownReport(std::atoi(value), window.windowHandle()));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed()) return false;
    watched->removeEventFilter(this);
    // The expose paints and flushes the window before the loop runs this.
    QTimer::singleShot(0, this, [this] {
      std::fputs("window shown\n", stdout);
      std::fflush(stdout);
      QTimer::singleShot(endAfterMs_, qApp, [] { QCoreApplication::exit(0); });
    });
    return false;
  }

 private:
  TFirstShownReport(int endAfterMs, QObject* parent) : QObject(parent), endAfterMs_(endAfterMs) {}
  int endAfterMs_;
};

}  // namespace shell
