// Linked into the tests that open the browser. Its helper processes refuse to
// run as root inside their sandbox; set before main. The web engine ends
// before the program does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <unistd.h>

namespace {
const bool sandboxSet = [] {
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  return true;
}();

// After the last test the windows go, then the application, whose end stops
// the web engine's threads while everything they use still exists, as Qt's
// own tests end at the close of main. Left to the exit handlers, the engine
// is torn down among them while its threads still run, and a program whose
// tests all passed crashes on its way out.
class WebEngineShutdown : public ::testing::Environment {
 public:
  void TearDown() override {
    if (!QApplication::instance()) return;
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.append(window);
    for (const QPointer<QWidget>& window : windows)
      if (window && !window->parent()) delete window.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete QApplication::instance();
  }
};

const bool shutdownAdded = [] {
  ::testing::AddGlobalTestEnvironment(new WebEngineShutdown);
  return true;
}();
}  // namespace

// The browser engine frees some of its own objects through a base of another
// size, which the address sanitizer would stop the test for; it is not ours.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
