/*
 * Clicks on the character keys and real key presses in the window meet in TypeChar, which turns
 * them into key events for the target edit. The modifier state lives outside, behind keys_: the
 * latch handlers write it, and a timer reads it back and updates the legends, so a click types the
 * legend the key currently has. The constructor makes the character keys without legends and deals
 * the legends onto them before the timer starts. Leaving works through activation: ReturnToTarget
 * activates the edit's window, and changeEvent then schedules the deletion.
 */
#include "shell/keyboard/soft_keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/button_edit.h"
#include "controls/more_image.h"
#include "controls/move_panel.h"
#include "controls/panel.h"
#include "platform/gui/image_box.h"
#include "platform/gui/modifier_keys.h"
#include "platform/gui/timer.h"
#include "runtime/contract/skin_service.h"
#include "shell/core/shell_host.h"
#include "shell/keyboard/key_strip.h"
#include "shell/keyboard/keyboard_glyph.h"

namespace shell {

namespace {

// The title colour outlives the keyboards: a later one without a skin keeps what the last skin gave.
platform::TColor titleColour = 0xD6C06D;

// These widths make both sides of the window even. Row 1 ends at 8 + 11 * 24 + 44 = 316 and row 2
// at 8 + 10 * 24 + 68 = 316, each 8 short of the window's 324. The letters end at 13 + 13 * 23 - 1
// = 311, which leaves 13 on the right as on the left. Change one width and the others have to
// follow.
constexpr int kRowKeyWidth = 23, kLetterKeyWidth = 22, kKeyHeight = 22;
constexpr int kShiftWidth = 44, kCapsLockWidth = 68;
constexpr int kRowsLeft = 8, kLettersLeft = 13, kLettersPerRow = 13;

platform::TColor colour(rt::ISkinService* skin, const char* key, platform::TColor defaultColour) {
  return skin ? skin->GetColor(key, defaultColour) : defaultColour;
}

// The close box of the title: a white cross on the title colour.
class TCloseBox : public platform::Control {
 public:
  TCloseBox(QWidget* parent, std::function<void()> onClick) : platform::Control(parent), onClick_(std::move(onClick)) {}

 protected:
  void paintTo(platform::Canvas& canvas) override {
    canvas.fillRect({0, 0, width(), height()}, titleColour);
    canvas.pen() = {platform::clWhite, 2};
    canvas.moveTo(3, 3);
    canvas.lineTo(width() - 4, height() - 4);
    canvas.moveTo(3, height() - 4);
    canvas.lineTo(width() - 4, 3);
  }
  // Acts on release and only inside the box, so a press can be cancelled by dragging off before
  // letting go.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

platform::CustomPanel* spacer(QWidget* parent, platform::TAlign align) {
  auto* panel = new platform::CustomPanel(parent);
  panel->setBevelOuter(platform::TBevelCut::bvNone);
  panel->setColor(platform::clWhite);
  panel->resize(2, kKeyHeight);
  panel->setAlign(align);
  return panel;
}

}  // namespace

// The target's window becomes the parent, so the keyboard is destroyed with it at the latest. keys
// is kept by reference and must outlive the keyboard, while random is used only during
// construction.
Tfrm_KeyBoard::Tfrm_KeyBoard(TKxCustomButtonEdit& target, rt::ISkinService* skin, platform::ModifierKeys& keys,
                             const TRandomBelow& random)
    : platform::Form(target.window()), target_(&target), keys_(keys), Timer1(platform::createTimer()) {
  setWindowTitle(QStringLiteral("软键盘"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // Makes close() delete the keyboard, which ReturnToTarget relies on when the edit no longer
  // exists.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(kWidth, kHeight);
  // Has to come before the title parts are made, since titleBar_ copies the colour below. The
  // close box reads the shared variable at each paint instead.
  titleColour = colour(skin, "softinput.title.bk", titleColour);

  pl_KeyBoard = new TKxPanel(this);
  pl_KeyBoard->setTag(999);
  pl_KeyBoard->setFlated(true);
  pl_KeyBoard->setColor(colour(skin, "softinput.panel.bk", 0xEDE4C0));
  pl_KeyBoard->setBorderColor(colour(skin, "softinput.title.bk", 0xCBB149));
  pl_KeyBoard->setAlign(platform::TAlign::alClient);

  pl_MovePanel = new platform::CustomPanel(pl_KeyBoard);
  pl_MovePanel->setBevelOuter(platform::TBevelCut::bvNone);
  pl_MovePanel->setColor(platform::clWhite);
  pl_MovePanel->resize(kWidth, kTitleHeight);
  pl_MovePanel->setAlign(platform::TAlign::alTop);
  img_Icon = new platform::ImageBox(pl_MovePanel);
  img_Icon->resize(16, 16);
  img_Icon->setCenter(true);
  img_Icon->setPicture(KeyboardGlyph());
  img_Icon->setAlign(platform::TAlign::alLeft);
  spacer(pl_MovePanel, platform::TAlign::alLeft);
  pb_Close = new TCloseBox(pl_MovePanel, [this] { ReturnToTarget(); });
  pb_Close->resize(16, 16);
  pb_Close->setAlign(platform::TAlign::alRight);
  spacer(pl_MovePanel, platform::TAlign::alRight);
  titleBar_ = new TKxMovePanel(pl_MovePanel);
  titleBar_->setCaption(" 软键盘录入器");
  titleBar_->setColor(titleColour);
  platform::CanvasFont titleFont = titleBar_->textFont();
  titleFont.color = colour(skin, "softinput.title.text", titleFont.color);
  titleBar_->setTextFont(titleFont);

  const QImage strip = KeyStrip(skin);
  const platform::TColor keyText = colour(skin, "softinput.button.text", platform::clBlack);
  const platform::TColor tinyText = colour(skin, "softinput.button.tinytext", 0x808080);
  const auto addKey = [&](int left, int top, int width) {
    auto* key = new TLmMoreImage(pl_KeyBoard);
    key->setGeometry(left, top, width, kKeyHeight);
    key->setGlyph(strip);
    key->setStretch(true);
    key->setTextFont({"Verdana", 9, keyText, 0});
    key->setTinyFont({"Verdana", 7, tinyText, 0});
    return key;
  };
  const auto typeOnClick = [this](TLmMoreImage* key) {
    // The legend is read at click time, not captured here, so the key types what Shift and Caps
    // Lock make of it at that moment. The empty check guards legend[0].
    key->OnClick = [this, key] {
      const QString legend = QString::fromStdString(key->GetCurrentStr());
      if (!legend.isEmpty()) TypeChar(legend[0]);
    };
  };
  // Rows start at 25, 48, 71 and 94. The last one ends at 116, which leaves the same 7 pixels
  // below it in the 123 high window as there are under the title.
  const int top = kTitleHeight + 7;
  const auto addRow = [&](std::vector<TLmMoreImage*>& row, int count, int rowTop) {
    for (int i = 0; i < count; ++i) {
      TLmMoreImage* key = addKey(kRowsLeft + i * (kRowKeyWidth + 1), rowTop, kRowKeyWidth);
      key->setDrawCharNum(dcnTwo);
      key->setShiftIsUpper(true);
      typeOnClick(key);
      row.push_back(key);
    }
  };
  const auto addLatch = [&](int left, int rowTop, int width, const char* legend) {
    TLmMoreImage* key = addKey(left, rowTop, width);
    key->setLowerStr(legend);
    key->setUpperStr(legend);
    return key;
  };
  addRow(row1_, static_cast<int>(Row1Legends().size()), top);
  // The 11 here and the 10 for Caps Lock are the lengths of the two legend tables. A longer table
  // would run its last keys into the latch beside it.
  shiftKey_ = addLatch(kRowsLeft + 11 * (kRowKeyWidth + 1), top, kShiftWidth, "Shift");
  shiftKey_->OnClick = [this] { ShiftClick(); };
  addRow(row2_, static_cast<int>(Row2Legends().size()), top + 23);
  capsLockKey_ = addLatch(kRowsLeft + 10 * (kRowKeyWidth + 1), top + 23, kCapsLockWidth, "Caps Lock");
  capsLockKey_->OnClick = [this] { CapsLockClick(); };
  for (int i = 0; i < static_cast<int>(LetterLegends().size()); ++i) {
    TLmMoreImage* key = addKey(kLettersLeft + (i % kLettersPerRow) * (kLetterKeyWidth + 1),
                               top + 46 + (i / kLettersPerRow) * 23, kLetterKeyWidth);
    key->setDrawCharNum(dcnOne);
    key->setShiftIsUpper(false);
    typeOnClick(key);
    letters_.push_back(key);
  }

  // The keys must all exist by now, because Shuffle assigns legends by position. The three lists
  // draw from random one after another, so a scripted source has to supply 11, then 10, then 26
  // draws.
  Shuffle(row1_, Row1Legends(), random);
  Shuffle(row2_, Row2Legends(), random);
  Shuffle(letters_, LetterLegends(), random);
  Timer1->setInterval(kPollMs);
  Timer1->setOnTimeout([this] { PollModifiers(); });
  Timer1->start();
}

Tfrm_KeyBoard::~Tfrm_KeyBoard() = default;

// keys and legends must have the same length: order holds indices below keys.size() and is used to
// index legends. Both legends of an entry move together.
void Tfrm_KeyBoard::Shuffle(const std::vector<TLmMoreImage*>& keys, const std::vector<TKeyLegend>& legends,
                            const TRandomBelow& random) {
  const std::vector<int> order = ShuffledOrder(static_cast<int>(keys.size()), random);
  for (size_t i = 0; i < keys.size(); ++i) {
    keys[i]->setLowerStr(legends[order[i]].lower);
    keys[i]->setUpperStr(legends[order[i]].upper);
  }
}

void Tfrm_KeyBoard::TypeChar(QChar character) {
  const char16_t c = character.unicode();
  // Keys that show a sign still click, but their character ends here: with Shift down the "1" key
  // shows "!" and types nothing.
  const bool sent = c == u'\b' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  if (!sent || !target_) return;
  int key = Qt::Key_Backspace;
  // The key code ignores case, so 'c' and 'C' both become Key_A + 2. The case reaches the edit
  // through the event's text, as no modifier is sent.
  if (c >= u'0' && c <= u'9') key = Qt::Key_0 + (c - u'0');
  if (c >= u'A' && c <= u'Z') key = Qt::Key_A + (c - u'A');
  if (c >= u'a' && c <= u'z') key = Qt::Key_A + (c - u'a');
  const QString text(character);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target_, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target_, &release);
}

// Only the latch key changes at once. The legends of the other keys follow at the next poll, when
// shiftDown() reports the new state.
void Tfrm_KeyBoard::ShiftClick() {
  const bool down = !shiftKey_->down();
  shiftKey_->setDown(down);
  keys_.setShiftLatched(down);
}

// Caps Lock can only be toggled, not set, so the key's look is a guess until a poll sees the state
// change and sets the look from what it read.
void Tfrm_KeyBoard::CapsLockClick() {
  capsLockKey_->setDown(!capsLockKey_->down());
  keys_.toggleCapsLock();
}

// Acts only when a reading differs from the last one, so an idle tick touches no key. Both last
// readings start as false: a Caps Lock that is already on when the keyboard opens is picked up by
// the first tick, up to 50 ms later.
void Tfrm_KeyBoard::PollModifiers() {
  if (const bool shift = keys_.shiftDown(); shift != lastShift_) {
    lastShift_ = shift;
    for (const auto* row : {&row1_, &row2_, &letters_})
      for (TLmMoreImage* key : *row) key->setShiftState(shift ? ksDown : ksUp);
    shiftKey_->setDown(shift);
  }
  if (const bool capsLock = keys_.capsLockOn(); capsLock != lastCapsLock_) {
    lastCapsLock_ = capsLock;
    // Only the letters are told about Caps Lock, so digits and signs keep their legends under it.
    for (TLmMoreImage* key : letters_) key->setCapsLockState(capsLock ? ksDown : ksUp);
    capsLockKey_->setDown(capsLock);
  }
}

// With a live target nothing is closed here: activating the other window takes activation from
// this one, and changeEvent does the rest. Without a target there is no window to activate, so the
// keyboard closes itself.
void Tfrm_KeyBoard::ReturnToTarget() {
  if (!target_) {
    close();
    return;
  }
  target_->window()->activateWindow();
  target_->setFocus();
}

void Tfrm_KeyBoard::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (event->key() == Qt::Key_Escape) {
    ReturnToTarget();
  } else if (event->key() == Qt::Key_Backspace) {
    // Backspace goes by its key code, so it works whatever text the event carries. The last branch
    // skips keys with no text, such as the arrows.
    TypeChar(u'\b');
  } else if (event->text().size() == 1) {
    TypeChar(event->text()[0]);
  }
}

void Tfrm_KeyBoard::changeEvent(QEvent* event) {
  platform::Form::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  // An activation change that arrives before the window was ever active must not delete it, so
  // wasActive_ has to be set first.
  if (isActiveWindow()) {
    wasActive_ = true;
  } else if (wasActive_) {
    // Not at once: the activation may come from inside one of this window's own handlers.
    deleteLater();
  }
}

QPoint SoftKeyboardPosition(const QWidget& edit) {
  const QPoint topLeft = edit.mapToGlobal(QPoint(0, 0));
  // An edit 177 wide gives (324 - 177) / 2 = 73, so the keyboard starts 73 pixels to its left. For
  // an edit wider than the keyboard the term is negative and shifts it right: at width 400 it
  // starts 38 pixels in.
  return {topLeft.x() - (Tfrm_KeyBoard::kWidth - edit.width()) / 2, topLeft.y() + edit.height()};
}

// The keyboard deletes itself when it loses activation, so a caller that keeps the result should
// hold it in a QPointer.
Tfrm_KeyBoard* ShowSoftKeyboard(TKxCustomButtonEdit& edit, rt::ISkinService* skin) {
  // Typed characters go in at the edit's caret, so it is put at the end first; false leaves
  // nothing selected that the first key would replace.
  edit.end(false);
  auto* keyboard = new Tfrm_KeyBoard(edit, skin ? skin : ShellSkin(), platform::systemModifierKeys(), SystemRandom());
  keyboard->move(SoftKeyboardPosition(edit));
  keyboard->show();
  // Becoming active is also what arms the deletion in changeEvent.
  keyboard->activateWindow();
  return keyboard;
}

}  // namespace shell
