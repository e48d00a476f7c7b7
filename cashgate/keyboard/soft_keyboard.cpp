/*
 * Builds the keyboard window and turns clicks on its buttons into key events for another window.
 * Opening it sets the target form, the key order and the Caps state, then redraws the captions. A
 * click goes from the button's number through keyOf and captionOf to a stroke, which is sent to
 * whatever control has the focus in the target form at that moment. An event filter on that form
 * closes the keyboard when the form is hidden or loses the activation to another window.
 */
#include "cashgate/keyboard/soft_keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <vector>

#include "cashgate/core/day_log.h"
#include "cashgate/forms/application_window.h"
#include "platform/gui/canvas_font.h"
#include "platform/gui/drag_to_move.h"
#include "platform/gui/keyboard_state.h"

namespace cashgate {
namespace {

// The pointer clears itself when the widget is deleted, which closing brings about through
// WA_DeleteOnClose. The next request then builds a new keyboard.
QPointer<TfFormSK> openKeyboard;

constexpr int kUnit = 32;    // one key's pitch
constexpr int kGap = 3;      // between two keys
constexpr int kMargin = 6;
// Negative, so they cannot clash with the key numbers 1 to 53 in the same field.
constexpr int kCaps = -1, kShift = -2, kEsc = -3;

struct Place {
  int button;  // key number, or kCaps / kShift / kEsc
  // Each row must add up to 60 quarters, or 15 units; the first has 13 keys of 4 and one of 8. The
  // window's fixed width counts on it.
  int quarters;  // width in quarter units
};

// A standard keyboard's rows; every row is 15 units wide.
const std::vector<std::vector<Place>> kRows = {
    {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4}, {11, 4}, {12, 4}, {13, 4}, {52, 8}},
    {{49, 6}, {14, 4}, {15, 4}, {16, 4}, {17, 4}, {18, 4}, {19, 4}, {20, 4}, {21, 4}, {22, 4}, {23, 4}, {24, 4}, {25, 4}, {26, 6}},
    {{kCaps, 7}, {27, 4}, {28, 4}, {29, 4}, {30, 4}, {31, 4}, {32, 4}, {33, 4}, {34, 4}, {35, 4}, {36, 4}, {37, 4}, {53, 9}},
    {{kShift, 9}, {38, 4}, {39, 4}, {40, 4}, {41, 4}, {42, 4}, {43, 4}, {44, 4}, {45, 4}, {46, 4}, {47, 4}, {50, 5}, {51, 6}},
    {{kEsc, 8}, {48, 52}},
};

// What the keys without a caption show instead.
QString faceOf(int key) {
  switch (key) {
    case 49: return "Tab";
    case 50: return "-";
    case 51: return ".";
    case 52: return "←";
    case 53: return "Enter";
    default: return {};
  }
}

// A button with a fixed caption, named after it; Caps and Shift latch.
QToolButton* named(QToolButton* button, const char* caption, bool latching) {
  button->setObjectName(QString("Btn_") + caption);
  button->setText(caption);
  button->setCheckable(latching);
  return button;
}

// A single "&" in a button's text marks a shortcut letter and is not shown; doubled, it appears as
// itself.
QString displayed(const std::string& caption) {
  return QString::fromStdString(caption).replace("&", "&&");
}

void sendKey(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &release);
}

bool capsLockOfSystem() {
  // An empty result means the state cannot be read. That is logged only once per run, and Caps
  // then counts as off.
  if (const std::optional<bool> on = platform::capsLockOn()) return *on;
  static bool told = false;
  if (!told) {
    told = true;
    try {
      WriteLog("软键盘: 此显示环境无法读取大写锁定状态, 按未锁定处理");
    } catch (const std::exception&) {
      // The keyboard works without the note.
    }
  }
  return false;
}

}  // namespace

TfFormSK* TfFormSK::current() { return openKeyboard.data(); }

// The window flags, WA_ShowWithoutActivating and the NoFocus policies work together to leave the
// focus in the target form. If a click moved it, keyClicked would lose the control it types into.
TfFormSK::TfFormSK() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                           Qt::WindowDoesNotAcceptFocus) {
  setObjectName("fFormSK");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setStyleSheet(
      "QToolButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #DCE4EE);"
      " border: 1px solid #8A9DB8; border-radius: 3px; color: #14284A; }"
      "QToolButton:hover { border-color: #2F74C8; }"
      "QToolButton:pressed { background: #BCCDE4; }"
      "QToolButton:checked { background: #FFD47E; border-color: #B07A1C; }");
  const QFont face = platform::CanvasFont{"宋体", 10, platform::clBlack, 0}.toQFont();
  int y = kMargin;
  for (const auto& row : kRows) {
    int quarter = 0;
    for (const Place& place : row) {
      auto* button = new QToolButton(this);
      button->setFocusPolicy(Qt::NoFocus);
      button->setFont(face);
      // Multiplying before dividing keeps quarter units exact: 6 quarters are 6 * 32 / 4 = 48
      // pixels, less the gap of 3.
      button->setGeometry(kMargin + quarter * kUnit / 4, y, place.quarters * kUnit / 4 - kGap, kUnit - kGap);
      quarter += place.quarters;
      switch (place.button) {
        case kCaps:
          caps_ = named(button, "Caps", true);
          connect(button, &QToolButton::clicked, this, [this] { setCaps(!capsOn_); });
          break;
        case kShift:
          shift_ = named(button, "Shift", true);
          connect(button, &QToolButton::clicked, this, [this] { setShift(!shiftOn_); });
          break;
        case kEsc:
          esc_ = named(button, "Esc", false);
          connect(button, &QToolButton::clicked, this, &QWidget::close);
          break;
        default:
          keys_[static_cast<size_t>(place.button - 1)] = button;
          button->setObjectName(QString("Btn_%1").arg(place.button));
          // The button's number is captured, not its key, so a new shuffle needs no reconnecting.
          connect(button, &QToolButton::clicked, this, [this, number = place.button] { keyClicked(number); });
      }
    }
    y += kUnit;
  }
  // Its body, between the keys, moves it.
  (new platform::DragToMove(this))->attach(this);
  setFixedSize(2 * kMargin + 15 * kUnit - kGap, 2 * kMargin + static_cast<int>(kRows.size()) * kUnit - kGap);
  QPalette look = palette();
  look.setColor(QPalette::Window, QColor(0xE4, 0xEB, 0xF3));
  setPalette(look);
  setAutoFillBackground(true);
}

TfFormSK::~TfFormSK() {
  if (targetForm_) targetForm_->removeEventFilter(this);
}

QToolButton* TfFormSK::keyButton(int number) const { return keys_.at(static_cast<size_t>(number - 1)); }

int TfFormSK::keyOf(int number) const {
  const int shuffled = shuffled_[static_cast<size_t>(number - 1)];
  // The array starts as zeros, and 0 means not shuffled yet. An old shuffle may stay in it, since
  // it is ignored unless randomOrder_ is set.
  return randomOrder_ && shuffled > 0 ? shuffled : number;
}

std::string TfFormSK::captionOf(int number) const { return keyCaption(keyOf(number), capsOn_, shiftOn_); }

void TfFormSK::openFor(QWidget* form, bool randomOrder, int x, int y) {
  // The filter moves only when the form changes, so the previous form can no longer close the
  // keyboard.
  if (targetForm_ != form) {
    if (targetForm_) targetForm_->removeEventFilter(this);
    targetForm_ = form;
    if (form) form->installEventFilter(this);
  }
  randomOrder_ = randomOrder;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  move(x == -1 ? screen.width() - width() - 10 : x, y == -1 ? screen.height() - height() - 50 : y);
  // Every opening in random order draws a new arrangement, even when the keyboard is reused. This
  // and the Caps and Shift states must be set before recaption reads them.
  if (randomOrder) shuffled_ = shuffledKeys(defaultRandom());
  shiftOn_ = false;
  capsOn_ = capsLockOfSystem();
  recaption();
  AdoptApplicationWindow(this);
  show();
  raise();
}

void TfFormSK::setCaps(bool on) {
  capsOn_ = on;
  recaption();
}

void TfFormSK::setShift(bool on) {
  shiftOn_ = on;
  recaption();
}

void TfFormSK::recaption() {
  for (int number = 1; number <= kSoftKeyCount; ++number) {
    const std::string caption = captionOf(number);
    // keyButton takes the button's place, but the face comes from the key behind it.
    keyButton(number)->setText(caption.empty() ? faceOf(keyOf(number)) : displayed(caption));
  }
  // A click has already toggled the latching button; setting it from the flag keeps the two in
  // step, also when openFor changes the state.
  caps_->setChecked(capsOn_);
  shift_->setChecked(shiftOn_);
}

void TfFormSK::keyClicked(int number) {
  // Looked up on each click, so typing follows the user from field to field. It is null when the
  // form is gone or nothing in it has the focus.
  QWidget* target = targetForm_ ? targetForm_->focusWidget() : nullptr;
  if (!target) return;
  // Uses the same caption the button shows, so Caps, Shift and the shuffle apply to the typed
  // character too. Shift stays latched afterwards.
  const KeyStroke stroke = keyStroke(keyOf(number), captionOf(number));
  switch (stroke.kind) {
    case KeyStroke::Kind::None: return;
    case KeyStroke::Kind::Text: {
      const QString text = QString::fromStdString(stroke.text);
      // Printable ASCII keys carry their own code; the text is what gets typed.
      sendKey(target, text.at(0).toUpper().unicode(), text);
      return;
    }
    case KeyStroke::Kind::Tab: sendKey(target, Qt::Key_Tab, "\t"); return;
    case KeyStroke::Kind::Backspace: sendKey(target, Qt::Key_Backspace, "\b"); return;
    // A posted event must be on the heap, because the queue takes it over and deletes it after
    // delivery.
    case KeyStroke::Kind::Enter:
      // Posted: the keyboard is gone before the window acts on Enter.
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
      close();
      return;
  }
}

bool TfFormSK::eventFilter(QObject* watched, QEvent* event) {
  // The keyboard does not take the activation, so the window it types into
  // losing it to another one, or going, is the user leaving the keyboard.
  if (watched != targetForm_) return false;
  if (event->type() == QEvent::Hide ||
      (event->type() == QEvent::WindowDeactivate && QApplication::activeWindow() != this))
    close();
  // The filter only watches; returning false lets the form handle its events as usual.
  return false;
}

void TfFormSK::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QColor(0x5A, 0x76, 0x9C));
  // Reduced by one because a one-pixel outline is drawn a pixel beyond the rectangle's width and
  // height.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShowSoftKeyboard(QWidget* form, bool randomOrder, int x, int y) {
  if (!openKeyboard) openKeyboard = new TfFormSK;
  openKeyboard->openFor(form, randomOrder, x, y);
}

}  // namespace cashgate
