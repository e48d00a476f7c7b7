#include "platform/gui/windows_off_screen.h"

#include <QApplication>
#include <algorithm>

#include "platform/gui/window_stacking.h"

namespace platform {

namespace {

bool isModal(const QWidget* window) { return window->windowModality() != Qt::NonModal; }

}  // namespace

void WindowsOffScreen::setOnScreen(QWidget* window, bool shown) { window->QWidget::setVisible(shown); }

WindowsOffScreen::WindowsOffScreen() : active_(QApplication::activeWindow()) {
  // The modal windows from the innermost out: Qt keeps them in the order of
  // their runs, and each one hidden leaves that list. A window shown again
  // joins its end, so they come back from the outermost in.
  std::vector<QWidget*> modal;
  while (QWidget* window = QApplication::activeModalWidget()) {
    if (std::find(modal.begin(), modal.end(), window) != modal.end()) break;
    modal.push_back(window);
    setOnScreen(window, false);
  }
  std::vector<QWidget*> others;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) {
      window->hide();
      continue;
    }
    others.push_back(window);
  }
  for (QWidget* window : bottomToTop(others)) held_.push_back({window, true});
  for (QWidget* window : others) setOnScreen(window, false);
  for (auto window = modal.rbegin(); window != modal.rend(); ++window) held_.push_back({*window, true});
}

WindowsOffScreen::~WindowsOffScreen() { BringBack(); }

WindowsOffScreen::THeld* WindowsOffScreen::find(const QWidget* window) {
  for (THeld& held : held_)
    if (held.window == window) return &held;
  return nullptr;
}

bool WindowsOffScreen::holds(const QWidget* window) const {
  return std::any_of(held_.begin(), held_.end(), [&](const THeld& held) { return held.window == window; });
}

void WindowsOffScreen::setWanted(QWidget* window, bool wanted) {
  if (THeld* held = find(window)) held->wanted = wanted;
  else held_.push_back({window, wanted});
}

void WindowsOffScreen::BringBack() {
  if (broughtBack_) return;
  broughtBack_ = true;
  for (const THeld& held : held_) {
    QWidget* window = held.window;
    if (!window || !window->testAttribute(Qt::WA_DontShowOnScreen)) continue;
    window->setAttribute(Qt::WA_DontShowOnScreen, false);
    if (window->isVisible()) setOnScreen(window, false);  // Qt's visible, never on screen
  }
  // The plain windows first, in their order; the modal ones over them.
  std::vector<QWidget*> order;
  for (const bool modal : {false, true})
    for (const THeld& held : held_)
      if (held.window && held.wanted && isModal(held.window) == modal) order.push_back(held.window);
  QWidget* innermost = nullptr;
  for (QWidget* window : order) {
    setOnScreen(window, true);
    if (isModal(window)) innermost = window;
  }
  QWidget* front = innermost ? innermost : active_.data();
  if (front && front->isVisible()) {
    front->raise();
    front->activateWindow();
  }
}

}  // namespace platform
