#pragma once
// The widget test harness: an offscreen application with a fixed DPI and a
// CJK font, timers fired by hand, a beep counter, rendering to images and
// synthetic pointer events and menus.
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/colour.h"
#include "platform/gui/edit_menu_command.h"
#include "platform/gui/timer.h"

class QMenu;

namespace platform::testing {

// Creates the one application object on first use; call before making widgets.
void ensureGuiApplication();

// A base for test fixtures whose members are widgets: the application exists
// before they are made.
struct WithGuiApplication {
  WithGuiApplication() { ensureGuiApplication(); }
};

// Timers that fire only when the test moves their time on. Installed for the
// life of the object.
class FakeTimers {
 public:
  FakeTimers();
  ~FakeTimers();
  FakeTimers(const FakeTimers&) = delete;
  FakeTimers& operator=(const FakeTimers&) = delete;

  // Moves time on, firing every due timer in time order.
  void advance(int ms);
  int now() const { return now_; }

  class Fake;

 private:
  friend class Fake;
  int now_ = 0;
  std::vector<Fake*> timers_;
};

// Counts beeps for the life of the object.
class BeepCounter {
 public:
  BeepCounter();
  ~BeepCounter();
  int count() const { return count_; }

 private:
  int count_ = 0;
};

// Paints the widget with its children, as it shows on screen.
QImage render(QWidget& widget);
TColor pixelAt(const QImage& image, int x, int y);
// Writes a PNG for people to look at into the "snapshots" folder beside the test program.
void writeSnapshot(const QImage& image, const std::string& name);

// Offscreen windows get no enter and leave of their own.
void sendEnter(QWidget& widget);
void sendLeave(QWidget& widget);
// A mouse move with the left button held, as during a drag.
void dragTo(QWidget& widget, QPoint local);

// Right-clicks the widget, which must be shown, and answers the menu that
// opened (nullptr when none); closing it is the caller's.
QMenu* openContextMenu(QWidget& widget);
// The action of a line edit's own menu that does the command, or nullptr.
QAction* editMenuAction(const QMenu& menu, EditMenuCommand command);

}  // namespace platform::testing
