#pragma once
// The root of the plug-in's windows and dialogs: 宋体 9 points, keys seen by
// the form first, captions through the word replacement when it shows.
// Each form has one owner: a dialog belongs to whoever made it and is never
// freed by closing; a window (no dialog border) frees itself when it closes,
// so it belongs to its parent once shown.
#include <memory>

#include "platform/gui/form.h"

namespace platform {
class KeyPreview;
}

namespace loanwell {

class TfrmBase : public platform::Form {
  Q_OBJECT
 public:
  // Makes a form of class T and runs its creation (InitForm).
  template <class T, class... Args>
  static std::unique_ptr<T> Create(Args&&... args) {
    std::unique_ptr<T> form(new T(std::forward<Args>(args)...));
    static_cast<TfrmBase*>(form.get())->InitForm();
    return form;
  }

  bool IsDialog() const { return dialog_; }
  // Runs ShowForm again.
  virtual void RefreshForm() { ShowForm(); }

 protected:
  // A dialog has the dialog border: Escape closes it. Any other form swallows
  // Alt+F4 and frees itself when closed. "Base-Form", 696 by 480.
  TfrmBase(QWidget* parent, bool dialog);
  ~TfrmBase() override;

  // Creation; each class runs its parent's first.
  virtual void InitForm() {}
  // Each show; here the captions go through the word replacement.
  virtual void ShowForm();
  // The form became the active window or took the focus; nothing here.
  virtual void ActivateForm() {}
  virtual void TranslateCaptions();

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Taking the focus, the form is activated and hands the focus on to its first control.
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool dialog_;
  platform::KeyPreview* keyPreview_;
};

}  // namespace loanwell
