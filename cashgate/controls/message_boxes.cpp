/*
 * Both argument orders end in the same call to the dialog seam: MessageBoxTF reorders for
 * MessageBoxTC, which returns the seam's result unchanged.
 */
#include "cashgate/controls/message_boxes.h"

#include "platform/window/dialog_seam.h"

namespace cashgate {

int32_t MessageBoxTC(const std::string& text, const std::string& caption, int32_t flags) {
  return platform::dialogSeam().messageBox(text, caption, flags);
}

int32_t MessageBoxTF(const std::string& text, int32_t flags, const std::string& caption) {
  return MessageBoxTC(text, caption, flags);
}

}  // namespace cashgate
