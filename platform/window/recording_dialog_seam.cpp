/*
 * Logs dialog requests in order and returns at once, without showing anything. Both kinds of
 * message box record first and then take one result from a shared queue; the other requests leave
 * the queue alone. One mutex guards log and queue, and the readers return copies.
 */
#include "platform/window/recording_dialog_seam.h"

namespace platform {

void RecordingDialogSeam::answer(std::initializer_list<int32_t> results) {
  std::lock_guard lock(mutex_);
  answers_.insert(answers_.end(), results);
}

std::vector<RecordingDialogSeam::Request> RecordingDialogSeam::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> RecordingDialogSeam::messages(DialogKind kind) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const auto& request : requests_) {
    // Requests made through messageBox are logged as What::MessageBox with kind Info, so they are
    // left out here even when Info is asked for.
    if (request.what == What::Message && request.kind == kind) texts.push_back(request.text);
  }
  return texts;
}

void RecordingDialogSeam::clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
  answers_.clear();
}

void RecordingDialogSeam::record(Request request) {
  std::lock_guard lock(mutex_);
  requests_.push_back(std::move(request));
}

int32_t RecordingDialogSeam::showMessage(DialogKind kind, const std::string& text, int32_t mode) {
  // record and nextAnswer each take the mutex, which is not recursive, so it must not be held
  // here.
  record({What::Message, kind, text, {}, mode, false, {}});
  return nextAnswer();
}

int32_t RecordingDialogSeam::messageBox(const std::string& text, const std::string& caption, int32_t flags) {
  record({What::MessageBox, DialogKind::Info, text, caption, flags, false, {}});
  return nextAnswer();
}

int32_t RecordingDialogSeam::nextAnswer() {
  std::lock_guard lock(mutex_);
  // After answer({6, 7}) the calls give 6, 7 and then defaultAnswer.
  if (answers_.empty()) return defaultAnswer;
  int32_t result = answers_.front();
  answers_.pop_front();
  return result;
}

void RecordingDialogSeam::showWait(const std::string& text, int32_t interval) {
  record({What::ShowWait, DialogKind::Info, text, {}, interval, false, {}});
}

void RecordingDialogSeam::hideWait(bool all) { record({What::HideWait, DialogKind::Info, {}, {}, 0, all, {}}); }

void RecordingDialogSeam::notify(const std::string& text, const std::string& title, std::function<void()> onMore) {
  record({What::Notify, DialogKind::Info, text, title, 0, false, std::move(onMore)});
}

}  // namespace platform
