/*
 * Plays a financing window through real widgets, as a chain of steps on the event loop.
 * StartFromEnvironment creates the demo and When polls for a step's file and the main window's
 * group button. OpenWindow then leads to Query, and Query to Apply when a folder is set. A step
 * that misses its widget prints a line and ends the chain.
 */
#include "testbed/pages/financing_demo.h"

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "controls/bit_btn.h"
#include "platform/grid/data_grid.h"
#include "platform/gui/control.h"
#include "testbed/pages/financing_page.h"
#include "testbed/pages/testbed_pages.h"

namespace testbed {
namespace {

constexpr int kPollMs = 100, kTries = 600;  // a minute for each step

void say(const std::string& text) {
  std::printf("financing demo: %s\n", text.c_str());
  // Output to a pipe is buffered in blocks, so without the flush a reading script would get the
  // line late.
  std::fflush(stdout);
}

// A click in the middle of the widget, as the mouse gives it.
void clickMiddle(QWidget* widget) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  const QPointF global = widget->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers at once, so the handlers have run by the time clickMiddle returns;
  // OpenWindow asks for the page straight after.
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// The main window's title button of the group.
QWidget* groupButton(const char* group) {
  // The class is matched by its meta-object name, which needs no declaration of the type here. The
  // result is null until such a button is visible, and When uses that as its sign to wait.
  for (QWidget* top : QApplication::topLevelWidgets())
    for (auto* control : top->findChildren<platform::Control*>())
      if (control->isVisible() && control->caption() == group &&
          std::string(control->metaObject()->className()) == "shell::TTitleButton")
        return control;
  return nullptr;
}

// The visible button of that name on the window's current page.
TKxBitBtn* visibleButton(QWidget* window, const char* name) {
  for (auto* button : window->findChildren<TKxBitBtn*>(QString::fromLatin1(name)))
    if (button->isVisible()) return button;
  return nullptr;
}

}  // namespace

TFinancingDemo::TFinancingDemo(TTestbedPages& pages, std::string frameName, std::string folder)
    : pages_(pages), frameName_(std::move(frameName)), folder_(std::move(folder)) {
  poll_.setInterval(kPollMs);
}

void TFinancingDemo::StartFromEnvironment(TTestbedPages& pages) {
  const char* frameName = std::getenv("TESTBED_FINANCING_DEMO");
  if (!frameName || !*frameName) return;
  const char* folder = std::getenv("TESTBED_FINANCING_DEMO_FOLDER");
  auto* demo = new TFinancingDemo(pages, frameName, folder ? folder : "");
  // The application object owns the demo and deletes it at the end.
  demo->setParent(QApplication::instance());
  demo->When("open", &TFinancingDemo::OpenWindow);
}

bool TFinancingDemo::Present(const char* file) const {
  return folder_.empty() || std::filesystem::exists(std::filesystem::path(folder_) / file);
}

void TFinancingDemo::When(const char* file, void (TFinancingDemo::*step)()) {
  // Each step gets its own full count of tries.
  tries_ = 0;
  // Drops the previous step's handler; otherwise both would run at the next timeout.
  poll_.disconnect();
  // The file name is captured as a bare pointer, so callers must pass text that outlives the wait,
  // as the literals here do.
  connect(&poll_, &QTimer::timeout, this, [this, file, step] {
    // The group's button stands once the main window does.
    if (Present(file) && groupButton("融资")) {
      poll_.stop();
      // Out of the timer's slot: the apply dialog runs modally.
      QTimer::singleShot(0, this, step);
    } else if (++tries_ >= kTries) {
      poll_.stop();
      say(std::string("gave up waiting for ") + file);
    }
  });
  poll_.start();
}

void TFinancingDemo::OpenWindow() {
  clickMiddle(groupButton("融资"));
  TFinancingPage* page = pages_.financingPage();
  if (!page) return say("no financing page");
  page->ShowWindow(frameName_);
  if (!page->shownWindow()) return say(frameName_ + " did not open");
  // Goes through the event loop, so events queued by the opening can be handled before the query.
  QTimer::singleShot(kPollMs, this, &TFinancingDemo::Query);
}

void TFinancingDemo::Query() {
  // Looked up afresh, as the page's pointer turns null if the window has been destroyed.
  QWidget* window = pages_.financingPage()->shownWindow();
  TKxBitBtn* query = window ? visibleButton(window, "btnQuery") : nullptr;
  if (!query) return say("no query button");
  query->click();
  // Counts the largest visible grid: with 3 and 12 rows it reports 12.
  int rows = 0;
  for (auto* grid : window->findChildren<platform::DataGrid*>())
    if (grid->isVisible()) rows = std::max(rows, grid->rowCount());
  say(frameName_ + " shows " + std::to_string(rows) + " rows");
  // Without a folder Present is true at once, so the apply dialog would open unasked; the demo
  // ends here instead.
  if (!folder_.empty()) When("apply", &TFinancingDemo::Apply);
}

void TFinancingDemo::Apply() {
  QWidget* window = pages_.financingPage()->shownWindow();
  TKxBitBtn* apply = window ? visibleButton(window, "btnApply") : nullptr;
  if (!apply) return say("no apply button");
  for (auto* grid : window->findChildren<platform::DataGrid*>()) {
    if (!grid->isVisible()) continue;
    for (int column = 0; column < grid->columnCount(); ++column) {
      if (grid->column(column).kind != platform::ColumnKind::CheckBox) continue;
      // Rows count from zero, so these are the first and the ninth; a list of eight rows or fewer
      // gets just the first tick.
      for (int row : {0, 8})
        if (row < grid->rowCount()) grid->toggleCheck(row, column);
    }
  }
  // Printed before the click, because the modal dialog holds click() until it closes.
  say("apply dialog opening");
  apply->click();
  say("apply dialog closed");
}

}  // namespace testbed
