#pragma once
// The picture strip of the soft keyboard's keys: four 7 by 22 pictures side
// by side (normal, hot, down, and a blank one for disabled), each filled and
// outlined in the skin's colours.
#include <QImage>

namespace rt {
struct ISkinService;
}

namespace shell {

inline constexpr int kKeyPictureWidth = 7, kKeyPictureHeight = 22;

// skin may be nullptr: every colour then takes its default.
QImage KeyStrip(rt::ISkinService* skin);

}  // namespace shell
