#pragma once
// A dialog seam for tests: records every request and answers message boxes
// with preset results.
#include "platform/window/dialog_seam.h"

#include <deque>
#include <mutex>
#include <vector>

namespace platform {

class RecordingDialogSeam final : public DialogSeam {
 public:
  enum class What { Message, ShowWait, HideWait, Notify, MessageBox };
  struct Request {
    What what;
    DialogKind kind = DialogKind::Info;  // messages only
    std::string text;
    std::string title;     // notifications and message boxes
    int32_t number = 0;    // question mode, wait interval or message box flags
    bool all = false;      // HideWait only
    std::function<void()> onMore;
  };

  // The next message boxes answer these, in order; then defaultAnswer.
  void answer(std::initializer_list<int32_t> results);
  int32_t defaultAnswer = 1;

  std::vector<Request> requests() const;
  // The texts of the message boxes of one kind, in order.
  std::vector<std::string> messages(DialogKind kind) const;
  void clear();

  int32_t showMessage(DialogKind kind, const std::string& text, int32_t mode) override;
  void showWait(const std::string& text, int32_t interval) override;
  void hideWait(bool all) override;
  void notify(const std::string& text, const std::string& title, std::function<void()> onMore) override;
  int32_t messageBox(const std::string& text, const std::string& caption, int32_t flags) override;

 private:
  void record(Request request);
  int32_t nextAnswer();

  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::deque<int32_t> answers_;
};

}  // namespace platform
