/*
 * Stores the required state of a field in the colour of its label and reads it back from there.
 * MarkRequired and IsMarkedRequired therefore have to agree on maroon, and any other code that
 * recolours a label changes what the checks see.
 */
#include "cashgate/signing/required_mark.h"

#include "controls/kx_edit.h"
#include "controls/lookup_combo/lookup_combo.h"
#include "platform/gui/label.h"

namespace cashgate {
namespace {

platform::TColor colourOf(bool required) { return required ? platform::clMaroon : platform::clWindowText; }

// The edits the rules and checks look at: the lookup combo is none of them.
TKxCustomEdit* ruledEdit(QWidget* control) {
  // Tested first, since a cast to the general edit type alone could let the combo through.
  if (qobject_cast<TKxLookupComboBox*>(control)) return nullptr;
  return qobject_cast<TKxCustomEdit*>(control);
}

}  // namespace

void MarkRequired(QWidget* control, bool required) {
  if (TKxCustomEdit* edit = ruledEdit(control)) {
    edit->setAllowNull(!required);
    // The present font is copied and just its colour replaced, so face and size survive.
    platform::CanvasFont font = edit->labelFont();
    font.color = colourOf(required);
    edit->setLabelFont(font);
  } else if (auto* label = qobject_cast<platform::Label*>(control)) {
    platform::CanvasFont font = label->textFont();
    font.color = colourOf(required);
    label->setTextFont(font);
  }
}

bool IsMarkedRequired(const QWidget* control) {
  // The cast merely fits ruledEdit's parameter; nothing is changed here. A null control, or one of
  // another kind, ends as not required.
  if (const TKxCustomEdit* edit = ruledEdit(const_cast<QWidget*>(control))) return edit->labelFont().color == platform::clMaroon;
  if (const auto* label = qobject_cast<const platform::Label*>(control)) return label->textFont().color == platform::clMaroon;
  return false;
}

}  // namespace cashgate
