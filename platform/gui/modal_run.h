#pragma once
// Every modal run of a form goes through here, so a test can answer a modal
// window without an event loop that waits for a user.
#include <functional>

namespace platform {

class Form;

// Answers the form's modal result. The form is shown and visible while it runs.
using ModalRunner = std::function<int(Form& form)>;

// Shows the form modally until it sets a modal result or closes; its result.
int runModal(Form& form);

// Installs a runner for the life of the object (tests); they nest.
class ScopedModalRunner {
 public:
  explicit ScopedModalRunner(ModalRunner runner);
  ~ScopedModalRunner();
  ScopedModalRunner(const ScopedModalRunner&) = delete;
  ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

 private:
  ModalRunner previous_;
};

}  // namespace platform
