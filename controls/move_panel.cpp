/*
 * Hands left-button drags to a WindowDrag in global coordinates: a press begins the drag, moves
 * feed it and a release ends it.
 */
#include "controls/move_panel.h"

#include <QMouseEvent>

TKxMovePanel::TKxMovePanel(QWidget* parent) : platform::CustomPanel(parent) {
  setTag(99);
  setAlign(platform::TAlign::alClient);
  setAlignment(platform::TAlignment::taLeftJustify);
  platform::CanvasFont font = textFont();
  font.color = platform::clWhite;
  setTextFont(font);
  setBevelOuter(platform::TBevelCut::bvNone);
  setBorderWidth(0);
}

void TKxMovePanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) drag_.begin(this, event->globalPosition().toPoint());
}

void TKxMovePanel::mouseMoveEvent(QMouseEvent* event) {
  // A move event names no single button, so the held set in buttons() is tested.
  if (event->buttons() & Qt::LeftButton) drag_.follow(event->globalPosition().toPoint());
}

void TKxMovePanel::mouseReleaseEvent(QMouseEvent*) { drag_.end(); }
