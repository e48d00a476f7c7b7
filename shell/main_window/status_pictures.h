#pragma once
// The small pictures of the status bar, drawn here as the window's own design:
// the trader (two frames, a slow glow) and the message envelope (plain, then lit).
#include <QImage>
#include <vector>

namespace shell {

std::vector<QImage> TraderPictures();
std::vector<QImage> MessagePictures();

}  // namespace shell
