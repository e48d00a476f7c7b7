#include "cashgate/entry/application_host.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <memory>
#include <mutex>

#include "cashgate/entry/library_dialog_seam.h"
#include "platform/gui/qt_chinese_texts.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/qt_main_loop.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

// What the library made; the rest belongs to the caller. It stays until the
// process ends: the library is never unloaded, and an application destroyed
// among the exit handlers would take the browser's contexts down after Qt's
// own storage is gone.
struct OwnApplication {
  int argumentCount = 1;
  char programName[9] = "Cashgate";
  char* arguments[2] = {programName, nullptr};
  std::unique_ptr<QApplication> application;
  std::unique_ptr<platform::QtMainLoop> loop;
  std::unique_ptr<LibraryDialogSeam> dialogs;
};

OwnApplication& own = *new OwnApplication;

bool anyWindowOpen() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) return true;
  return false;
}

}  // namespace

bool OnApplicationThread() {
  // The first call claims the thread under a lock: two threads making it
  // together would each make an application. Qt's thread objects, unlike
  // thread ids, are not reused by a later thread.
  static std::mutex claimLock;
  static const QThread* claimed = nullptr;
  std::lock_guard lock(claimLock);
  if (!claimed) {
    const QCoreApplication* application = QCoreApplication::instance();
    claimed = application ? application->thread() : QThread::currentThread();
  }
  return QThread::currentThread() == claimed;
}

bool EnsureApplication() {
  if (!QCoreApplication::instance()) {
    // The embedded browser shares its drawing contexts; this must precede the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    own.application = std::make_unique<QApplication>(own.argumentCount, own.arguments);
    platform::installQtChineseTexts();
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  if (!platform::mainLoopInstalled()) {
    own.loop = std::make_unique<platform::QtMainLoop>();
    platform::setMainLoop(own.loop.get());
  }
  if (!platform::dialogSeamInstalled()) {
    own.dialogs = std::make_unique<LibraryDialogSeam>();
    platform::setDialogSeam(own.dialogs.get());
  }
  return true;
}

void RunLibraryWindows() {
  if (!own.application) return;
  while (anyWindowOpen()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Closed windows that delete themselves go now, not at some later call.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace cashgate
