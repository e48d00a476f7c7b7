#include "plugins/financing/frames/client_host.h"

#include <QChildEvent>

namespace loanwell {

TClientHost::TClientHost(QWidget* parent) : platform::Control(parent) {
  setParentColor(true);
  setAlign(platform::TAlign::alClient);
}

void TClientHost::resizeEvent(QResizeEvent* event) {
  platform::Control::resizeEvent(event);
  fill();
}

void TClientHost::childEvent(QChildEvent* event) {
  platform::Control::childEvent(event);
  // Added before its own constructor ran to the end; polished before it shows.
  if (event->added() || event->polished()) fill();
}

void TClientHost::fill() {
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setGeometry(rect());
}

}  // namespace loanwell
