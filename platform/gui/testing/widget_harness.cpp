/*
 * Lets widget tests run without a screen and without waiting for real time. ensureGuiApplication()
 * has to come before the first widget. FakeTimers and BeepCounter put their own hooks into the
 * platform while they live, and a test moves the fake clock with advance(). Other helpers render a
 * widget to an image or send it events directly.
 */
#include "platform/gui/testing/widget_harness.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "platform/gui/beep.h"
#include "platform/gui/canvas_font.h"
#include "platform/gui/system_colours.h"

namespace platform::testing {

void ensureGuiApplication() {
  if (QApplication::instance()) return;
  // Both variables must be set before the application object is constructed, since Qt reads them
  // as it starts up.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  // QApplication keeps referring to argc and argv, so they must outlive this call.
  static int argc = 1;
  static char name[] = "widget-test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's test input devices live under it and do not
  // survive its destruction at process exit.
  new QApplication(argc, argv);
  useFormFontAsApplicationFont();  // as Client does
}

class FakeTimers::Fake final : public Timer {
 public:
  explicit Fake(FakeTimers& owner) : owner_(owner) { owner_.timers_.push_back(this); }
  ~Fake() override { std::erase(owner_.timers_, this); }
  void setInterval(int ms) override {
    interval_ = ms;
    if (active_) due_ = owner_.now_ + interval_;
  }
  int interval() const override { return interval_; }
  void start() override {
    active_ = true;
    due_ = owner_.now_ + interval_;
  }
  void stop() override { active_ = false; }
  bool isActive() const override { return active_; }

  FakeTimers& owner_;
  int interval_ = 1000;
  bool active_ = false;
  int due_ = 0;

  void tick() {
    // The next due time is set before the handler runs, so a handler that stops the timer or
    // changes its interval has the last word. The minimum of 1 ms moves a zero-interval timer past
    // the current time; without it advance() would never finish.
    due_ = owner_.now_ + std::max(1, interval_);
    fire();
  }
};

FakeTimers::FakeTimers() {
  setTimerFactory([this] { return std::make_unique<Fake>(*this); });
}

FakeTimers::~FakeTimers() {
  setTimerFactory({});
  for (Fake* timer : timers_) timer->stop();
}

// Fires timers in due order, with the clock standing at each due time: timers of 10 and 25 ms
// started at 0 fire at 10, 20, 25 and 30 during advance(30). The search starts afresh after each
// tick, because a handler may start, stop, create or destroy timers.
void FakeTimers::advance(int ms) {
  const int target = now_ + ms;
  for (;;) {
    Fake* next = nullptr;
    for (Fake* timer : timers_)
      if (timer->active_ && timer->due_ <= target && (!next || timer->due_ < next->due_)) next = timer;
    if (!next) break;
    now_ = next->due_;
    next->tick();
  }
  now_ = target;
}

BeepCounter::BeepCounter() {
  setBeepHook([this] { ++count_; });
}

BeepCounter::~BeepCounter() { setBeepHook({}); }

QImage render(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TColor pixelAt(const QImage& image, int x, int y) { return fromQColor(QColor(image.pixel(x, y))); }

void writeSnapshot(const QImage& image, const std::string& name) {
  // Beside the test program, so snapshots stay in the build tree.
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/snapshots");
  QDir().mkpath(folder);
  image.save(folder + QStringLiteral("/") + QString::fromStdString(name) + QStringLiteral(".png"));
}

void sendEnter(QWidget& widget) {
  const QPointF centre(widget.width() / 2.0, widget.height() / 2.0);
  QEnterEvent event(centre, widget.mapTo(widget.window(), centre), widget.mapToGlobal(centre));
  QApplication::sendEvent(&widget, &event);
}

void sendLeave(QWidget& widget) {
  QEvent event(QEvent::Leave);
  QApplication::sendEvent(&widget, &event);
}

void dragTo(QWidget& widget, QPoint local) {
  QMouseEvent event(QEvent::MouseMove, QPointF(local), QPointF(widget.mapToGlobal(local)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// The event is handled before sendEvent() returns, so the widget must open its menu without
// blocking. Null when the active popup is no QMenu or there is none.
QMenu* openContextMenu(QWidget& widget) {
  const QPoint at(5, 5);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* editMenuAction(const QMenu& menu, EditMenuCommand command) {
  for (QAction* action : menu.actions())
    if (editMenuCommand(*action) == command) return action;
  return nullptr;
}

}  // namespace platform::testing
