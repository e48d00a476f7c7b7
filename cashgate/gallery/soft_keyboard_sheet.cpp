/*
 * Pictures one soft keyboard in four states and saves them two by two. The states follow from each
 * other by clicks on the same window, so their order matters, and each is grabbed before the next
 * click.
 */
#include "cashgate/gallery/sheets.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>

#include "cashgate/core/app_path.h"
#include "cashgate/gallery/window_pictures.h"
#include "cashgate/keyboard/soft_keyboard.h"
#include "controls/gallery/gallery_support.h"

namespace cashgate::sheets {

void softKeyboardSheet() {
  // The keyboard notes in the day log when it cannot read Caps Lock.
  QTemporaryDir folder;
  setAppPath(folder.path().toStdString());
  QWidget target;
  target.show();
  ShowSoftKeyboard(&target, false, 0, 0);
  // Asked for after ShowSoftKeyboard, which brings the keyboard up. The pointer is used again
  // after the second ShowSoftKeyboard below.
  TfFormSK* keyboard = TfFormSK::current();
  std::vector<std::pair<QString, QImage>> states;
  states.emplace_back("软键盘", keyboard->grab().toImage());
  keyboard->capsButton()->click();
  states.emplace_back("Caps", keyboard->grab().toImage());
  // The second click undoes the first, so the next picture shows Shift without Caps.
  keyboard->capsButton()->click();
  keyboard->shiftButton()->click();
  states.emplace_back("Shift", keyboard->grab().toImage());
  ShowSoftKeyboard(&target, true, 0, 0);
  states.emplace_back("随机顺序", keyboard->grab().toImage());
  keyboard->close();
  setAppPath({});
  gallery::save(aboveEachOther(besideEachOther({states[0], states[1]}), besideEachOther({states[2], states[3]})),
                "soft_keyboard");
}

}  // namespace cashgate::sheets
