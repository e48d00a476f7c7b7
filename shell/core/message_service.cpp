/*
 * Keeps a table of which window wants which messages and passes each message to the windows
 * registered for it. Registering, unregistering and looking up take the same lock. Sending and
 * posting first copy the matching handles and then work without the lock, so a window's handler
 * can call back into the service.
 */
#include "shell/core/message_service.h"

#include "platform/window/window_handle.h"

#include <algorithm>

namespace shell {

void TMessageService::RegisterMessages(rt::WindowHandle handle, const uint32_t* msgs, int32_t count) {
  if (!msgs) return;  // a module's empty array may come as no array at all
  for (int32_t i = 0; i < count; ++i) RegisterMessage(handle, msgs[i]);
}

void TMessageService::RegisterMessage(rt::WindowHandle handle, uint32_t msg) {
  std::lock_guard lock(lock_);
  // Each window has one entry, and later messages are added to it. A number registered twice is
  // stored twice but still delivered once per send.
  auto item = std::find_if(items_.begin(), items_.end(), [&](const TMessageItem& i) { return i.Handle == handle; });
  if (item == items_.end()) items_.push_back({handle, {msg}});
  else item->Msgs.push_back(msg);
}

// Drops the window with all its messages; an unknown handle changes nothing.
void TMessageService::UnregisterWindow(rt::WindowHandle handle) {
  std::lock_guard lock(lock_);
  auto item = std::find_if(items_.begin(), items_.end(), [&](const TMessageItem& i) { return i.Handle == handle; });
  if (item != items_.end()) items_.erase(item);
}

namespace {
bool holds(const std::vector<uint32_t>& msgs, uint32_t msg) {
  return std::find(msgs.begin(), msgs.end(), msg) != msgs.end();
}
}  // namespace

std::vector<rt::WindowHandle> TMessageService::targets(uint32_t msg) const {
  std::lock_guard lock(lock_);
  std::vector<rt::WindowHandle> handles;
  for (const auto& item : items_) {
    if (holds(item.Msgs, msg)) handles.push_back(item.Handle);
  }
  return handles;
}

bool TMessageService::registeredFor(rt::WindowHandle handle, uint32_t msg) const {
  std::lock_guard lock(lock_);
  return std::any_of(items_.begin(), items_.end(),
                     [&](const TMessageItem& item) { return item.Handle == handle && holds(item.Msgs, msg); });
}

void TMessageService::Send(uint32_t msg, rt::WParam wParam, rt::LParam lParam) {
  for (rt::WindowHandle handle : targets(msg)) {
    // Asked again for each window, because a handler that ran earlier in this loop may have
    // unregistered a window that is still in the copied list.
    if (registeredFor(handle, msg)) platform::sendMessage(handle, msg, static_cast<platform::WParam>(wParam), lParam);
  }
}

void TMessageService::Post(uint32_t msg, rt::WParam wParam, rt::LParam lParam) {
  for (rt::WindowHandle handle : targets(msg)) {
    platform::postMessage(handle, msg, static_cast<platform::WParam>(wParam), lParam);
  }
}

void TMessageService::SendEx(uint32_t msg, rt::WParam wParam, rt::LParam lParam) { Send(msg, wParam, lParam); }

void TMessageService::PostEx(uint32_t msg, rt::WParam wParam, rt::LParam lParam) { Post(msg, wParam, lParam); }

void TMessageService::Clear() {
  std::lock_guard lock(lock_);
  items_.clear();
}

}  // namespace shell
