#include "platform/gui/next_window_over.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace platform {

NextWindowOver::NextWindowOver(QWidget& opener) : opener_(opener.window()) { qApp->installEventFilter(this); }

NextWindowOver::~NextWindowOver() {
  if (qApp) qApp->removeEventFilter(this);
}

// Installed last, the filter sees a Show before the filters installed
// earlier do, so they find the window's owner already set.
bool NextWindowOver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  if (!window->isWindow() || window == opener_ || window->parentWidget() || window->windowType() == Qt::Popup ||
      window->windowType() == Qt::ToolTip)
    return false;
  if (opener_ && window->windowHandle()) window->windowHandle()->setTransientParent(opener_->windowHandle());
  qApp->removeEventFilter(this);
  return false;
}

}  // namespace platform
