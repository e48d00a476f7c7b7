#pragma once
// The pictures of the message dialog's kinds: information, success, error,
// warning and question, 48 by 48 pixels over a transparent background.
#include <QImage>

#include "platform/window/dialog_seam.h"

namespace shell {

QImage DialogIcon(platform::DialogKind kind);

}  // namespace shell
