/*
 * Makes labels and buttons through the Placed template, which sets name and geometry, and then
 * gives them their caption; the parent widget owns and deletes them.
 */
#include "cashgate/forms/placed_controls.h"

#include "controls/custom_button.h"
#include "platform/gui/label.h"

namespace cashgate {

platform::Label* PlacedLabel(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* label = Placed<platform::Label>(parent, name, place);
  label->setCaption(caption);
  label->setTransparent(true);
  return label;
}

TKxButton* PlacedButton(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = Placed<TKxButton>(parent, name, place);
  button->setCaption(caption);
  return button;
}

}  // namespace cashgate
