#pragma once
// The caller's veto window: a platform window that answers the library's
// copy-data question (dwData 1911) with go (0) or stop (1), as told, and
// remembers each question.
#include <vector>

#include "platform/window/window_handle.h"

namespace testbed {

class VetoWindow : public platform::MessageReceiver {
 public:
  enum class Answer { Go, Stop };
  explicit VetoWindow(Answer answer = Answer::Go) : answer_(answer) {}

  void setAnswer(Answer answer) { answer_ = answer; }
  // The window handle each question named (the library's asking window).
  const std::vector<platform::WindowHandle>& questions() const { return questions_; }

  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override;

 private:
  Answer answer_;
  std::vector<platform::WindowHandle> questions_;
};

}  // namespace testbed
