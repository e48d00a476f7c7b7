/*
 * Puts the captions below a form or frame through a word replacement. TranslateCaptions first
 * gathers the components, then tests each one against the rule table by class name. The matching
 * rule decides whose text changes: the component's own, that of the label bound to it, or the
 * component's own with a text from the word data laid over it. One pair of helpers reads and
 * writes the captions.
 */
#include "plugins/financing/core/caption_walk.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include "controls/bound_label.h"
#include "platform/gui/control.h"
#include "platform/core/trim.h"
#include "plugins/financing/core/word_data.h"

namespace loanwell {
namespace {

enum class Target { Caption, BoundLabel, CaptionThenWordData };

struct CaptionRule {
  const char* className;
  Target target;
};

// Tested one after the other; a component matching two is treated twice.
constexpr CaptionRule kRules[] = {
    {"TRzPanel", Target::Caption},          {"TKxComboBox", Target::BoundLabel},
    {"TKxDateEdit", Target::BoundLabel},    {"TKxNumericEdit", Target::BoundLabel},
    {"TKxButtonEdit", Target::BoundLabel},  {"TKxEdit", Target::BoundLabel},
    {"TKxLabelGrid", Target::Caption},      {"TKxBitBtn", Target::Caption},
    {"TKxFlatButton", Target::Caption},     {"TRzTabSheet", Target::Caption},
    {"TRzLabel", Target::CaptionThenWordData}, {"TRzRadioButton", Target::CaptionThenWordData},
};

bool ownsItsComponents(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return InheritsFromClassName(object, "TFrame") || (widget && widget->isWindow());
}

void collect(QObject* parent, std::vector<QObject*>& out) {
  for (QObject* child : parent->children()) {
    // A parent is listed before its children. A frame or window is still listed itself; only its
    // contents are left out.
    out.push_back(child);
    if (!ownsItsComponents(child)) collect(child, out);
  }
}

std::string captionOf(QObject* object) {
  // The same three kinds are tried in the same order as in setCaptionOf, so a text is written back
  // where it was read. Other objects read as empty, and a write to them does nothing.
  if (auto* control = qobject_cast<platform::Control*>(object)) return control->caption();
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(object)) return label->text().toStdString();
  return {};
}

void setCaptionOf(QObject* object, const std::string& text) {
  if (auto* control = qobject_cast<platform::Control*>(object)) control->setCaption(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(object)) button->setText(QString::fromStdString(text));
  else if (auto* label = qobject_cast<QLabel*>(object)) label->setText(QString::fromStdString(text));
}

// The label stands beside its control, under the same parent.
TBoundLabel* boundLabelOf(QObject* component) {
  if (!component->parent()) return nullptr;
  // The link is held by the label, so the search goes over the siblings and takes the first label
  // that points at this component.
  for (QObject* sibling : component->parent()->children())
    if (auto* label = qobject_cast<TBoundLabel*>(sibling); label && label->focusControl() == component) return label;
  return nullptr;
}

void translate(QObject* owner, QObject* component, Target target, const TReplaceWord& replace,
               const TWordData* words) {
  QObject* holder = target == Target::BoundLabel ? boundLabelOf(component) : component;
  if (!holder) return;
  // When two rules match one component, the second pass feeds the result of the first through
  // replace again.
  setCaptionOf(holder, replace(captionOf(holder)));
  if (target != Target::CaptionThenWordData || !words) return;
  // An owner named Form1 with a label Label2 looks up "Form1.Label2".
  const std::string section = owner->objectName().toStdString() + "." + component->objectName().toStdString();
  const std::string text = words->ReadWordData(section);
  // A blank text leaves the replaced caption in place. Trimming serves the test only; the text is
  // set with its spaces.
  if (!platform::Trim(text).empty()) setCaptionOf(component, text);
}

}  // namespace

bool InheritsFromClassName(const QObject* component, std::string_view className) {
  return platform::inheritsClassName(component, className);
}

std::vector<QObject*> OwnedComponents(QObject* owner) {
  std::vector<QObject*> out;
  collect(owner, out);
  return out;
}

void TranslateCaptions(QObject* owner, const TReplaceWord& replace, const TWordData* words) {
  for (QObject* component : OwnedComponents(owner))
    for (const CaptionRule& rule : kRules)
      if (InheritsFromClassName(component, rule.className)) translate(owner, component, rule.target, replace, words);
}

}  // namespace loanwell
