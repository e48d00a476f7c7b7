/*
 * Paints the key pictures side by side into one image, taking each colour from the skin under its
 * own key and falling back to a built-in colour when there is no skin.
 */
#include "shell/keyboard/key_strip.h"

#include "platform/gui/canvas.h"
#include "runtime/contract/skin_service.h"

namespace shell {

namespace {

platform::TColor colour(rt::ISkinService* skin, const char* key, platform::TColor defaultColour) {
  return skin ? skin->GetColor(key, defaultColour) : defaultColour;
}

}  // namespace

QImage KeyStrip(rt::ISkinService* skin) {
  QImage strip(4 * kKeyPictureWidth, kKeyPictureHeight, QImage::Format_RGB32);
  strip.fill(Qt::white);
  platform::Canvas canvas(strip);
  struct Picture {
    const char* fill;
    platform::TColor fillDefault;
    const char* frame;
    platform::TColor frameDefault;
  };
  const Picture pictures[] = {
      {"softinput.button.bk.normal", 0xFEF4E0, "softinput.button.frame.normal", 0xD6C06D},
      {"softinput.button.bk.hot", 0xFFFFFF, "softinput.button.frame.hot", 0x4080FF},
      {"softinput.button.bk.down", 0xFFFFFF, "softinput.button.frame.down", 0x4080FF},
  };
  int left = 0;
  // Three pictures are drawn, at left 0, 7 and 14. The fourth cell, from 21 to 28, keeps the white
  // of the fill above, which is what makes it the blank one.
  for (const Picture& picture : pictures) {
    canvas.brush() = {colour(skin, picture.fill, picture.fillDefault)};
    canvas.pen() = {colour(skin, picture.frame, picture.frameDefault)};
    canvas.rectangle({left, 0, left + kKeyPictureWidth, kKeyPictureHeight});
    left += kKeyPictureWidth;
  }
  return strip;
}

}  // namespace shell
