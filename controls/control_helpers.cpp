/*
 * Geometry is plain arithmetic, while the parent helpers read Qt properties by name and so work
 * with any widget class that declares them.
 */
#include "controls/control_helpers.h"

#include <QMetaProperty>

using platform::TRect;

TRect CenterRectIn(const TRect& r, int width, int height) {
  // A width of 10 in 0 to 17 gives 3 to 13, the odd pixel going to the right. A size larger than r
  // sticks out on both sides.
  const int left = (r.left + r.right - width) / 2;
  const int top = (r.top + r.bottom - height) / 2;
  return {left, top, left + width, top + height};
}

int GetFontLineHeight(const platform::CanvasFont& font) { return font.lineHeight() + 2; }

platform::TColor GetParentColorProp(const QWidget* control, platform::TColor fallback) {
  const QWidget* parent = control ? control->parentWidget() : nullptr;
  if (!parent) return fallback;
  const int index = parent->metaObject()->indexOfProperty("Color");
  if (index < 0) return fallback;
  const QMetaProperty property = parent->metaObject()->property(index);
  const int type = property.metaType().id();
  // Only integer types are read; a property such as a QColor gives the fallback.
  if (type != QMetaType::Int && type != QMetaType::UInt) return fallback;
  return property.read(parent).toUInt();
}

void InvalidateTransparentChildren(QWidget* container) {
  if (!container) return;
  for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->property("Transparent").toBool()) child->update();
}
