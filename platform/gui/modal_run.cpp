#include "platform/gui/modal_run.h"

#include "platform/gui/form.h"

namespace platform {

namespace {
ModalRunner installed;
}

int runModal(Form& form) {
  if (!installed) return form.exec();
  // A test's runner sees the window as a user would: shown and modal.
  form.setModal(true);
  form.show();
  const ModalRunner runner = installed;  // a nested run may install its own
  const int result = runner(form);
  form.hide();
  return result;
}

ScopedModalRunner::ScopedModalRunner(ModalRunner runner) : previous_(std::move(installed)) {
  installed = std::move(runner);
}

ScopedModalRunner::~ScopedModalRunner() { installed = std::move(previous_); }

}  // namespace platform
