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
  for (QWidget* window : bottomToTop(others)) held_.push_back({window, true, false, Qt::NonModal});
  for (QWidget* window : others) setOnScreen(window, false);
  for (auto window = modal.rbegin(); window != modal.rend(); ++window)
    held_.push_back({*window, true, false, Qt::NonModal});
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
  else held_.push_back({window, wanted, false, Qt::NonModal});
}

void WindowsOffScreen::holdBack(QWidget* window) {
  setWanted(window, true);
  THeld& held = *find(window);
  if (held.heldBack) return;
  held.heldBack = true;
  held.modality = window->windowModality();
  window->setAttribute(Qt::WA_DontShowOnScreen, true);
}

// Qt takes a window off its modal list only as it hides it; shown again
// without modality, held back still, it blocks nothing.
void WindowsOffScreen::stopBlocking(QWidget* window) {
  THeld* held = find(window);
  if (!held || !held->heldBack || held->modality == Qt::NonModal || window->windowModality() == Qt::NonModal) return;
  settling_ = window;
  setOnScreen(window, false);
  window->setWindowModality(Qt::NonModal);
  setOnScreen(window, true);
  settling_ = nullptr;
}

void WindowsOffScreen::BringBack() {
  if (broughtBack_) return;
  broughtBack_ = true;
  for (const THeld& held : held_) {
    QWidget* window = held.window;
    if (!window || !held.heldBack) continue;
    window->setAttribute(Qt::WA_DontShowOnScreen, false);
    if (window->isVisible()) setOnScreen(window, false);  // Qt's visible, never on screen
    if (held.modality != Qt::NonModal) window->setWindowModality(held.modality);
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
  // The innermost modal window takes the keys; else the one that had them, else the top one.
  QWidget* front = innermost;
  if (!front && active_ && active_->isVisible()) front = active_;
  if (!front && !order.empty()) front = order.back();
  if (front) {
    front->raise();
    front->activateWindow();
  }
}

}  // namespace platform
