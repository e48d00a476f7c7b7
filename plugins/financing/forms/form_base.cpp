/*
 * Turns Qt's show, activation and focus events into the virtual hooks ShowForm and ActivateForm,
 * which derived forms override. dialog_, fixed at construction, decides both the key handling and
 * whether closing frees the form.
 */
#include "plugins/financing/forms/form_base.h"

#include <QKeyEvent>

#include "platform/gui/key_preview.h"
#include "plugins/financing/core/caption_walk.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/word_data.h"

namespace loanwell {

TfrmBase::TfrmBase(QWidget* parent, bool dialog) : platform::Form(parent), dialog_(dialog) {
  setWindowTitle(QStringLiteral("Base-Form"));
  resize(696, 480);
  if (!dialog_) setAttribute(Qt::WA_DeleteOnClose);
  // Returning true consumes the key, so the focused control does not see it. Escape counts only
  // without modifiers.
  keyPreview_ = new platform::KeyPreview(this, [this](QKeyEvent& key) {
    if (dialog_ && key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
      close();
      return true;
    }
    return !dialog_ && key.key() == Qt::Key_F4 && key.modifiers() == Qt::AltModifier;
  });
}

TfrmBase::~TfrmBase() = default;

void TfrmBase::ShowForm() { TranslateCaptions(); }

void TfrmBase::TranslateCaptions() {
  loanwell::TranslateCaptions(
      this, [](const std::string& text) { return GetWordReplace().Replace(text); }, GetWordData());
}

bool TfrmBase::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ActivateForm();
  return platform::Form::event(event);
}

void TfrmBase::showEvent(QShowEvent* event) {
  platform::Form::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore from minimised, and do
  // not run ShowForm again.
  if (!event->spontaneous()) ShowForm();
}

void TfrmBase::focusInEvent(QFocusEvent* event) {
  platform::Form::focusInEvent(event);
  ActivateForm();
  focusNextChild();
}

}  // namespace loanwell
