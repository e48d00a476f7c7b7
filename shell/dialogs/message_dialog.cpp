/*
 * Builds the frameless message box and fits it to its text. The constructor nests two coloured
 * frames around a message area and a button bar, then applies the skin and the buttons for the
 * dialog's kind. The text waits for the first show event, when LayoutMessage counts its lines,
 * sizes and centres the window and paints the text into a picture that scrolls if the screen is
 * too low. Standard exceptions from skinning or layout are logged through the shell's host, if
 * there is one, and the dialog carries on.
 */
#include "shell/dialogs/message_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <exception>

#include "controls/bit_btn.h"
#include "controls/colour_tags.h"
#include "controls/container.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/image_box.h"
#include "platform/gui/key_preview.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/work_area.h"
#include "runtime/contract/module_service.h"
#include "runtime/contract/skin_service.h"
#include "shell/core/shell_host.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/dialogs/dialog_icons.h"

namespace shell {

namespace {

constexpr int kOuterFrame = 2, kInnerFrame = 2, kButtonBarHeight = 41;
constexpr platform::TColor kOuterColour = platform::clGray, kInnerColour = platform::clWhite;
constexpr platform::TColor kMessageColour = 0xF7F7F7, kButtonBarColour = 0xDDDDDD;
// A bottom edge far below any real message, so the height of the rectangle does not limit the
// text.
constexpr int kUnlimited = 1 << 20;

platform::CanvasFont messageFont() { return {"宋体", 11, 0x9C5500, 0}; }

// Measures as the canvas does and paints nothing: the line count before the picture exists.
class LineCounter final : public platform::TextCanvas {
 public:
  // Keeps only a reference, so the canvas must outlive the counter. Font changes reach that canvas
  // too, which keeps later measurements in step with them.
  explicit LineCounter(platform::Canvas& canvas) : canvas_(canvas) {}
  platform::CanvasFont& font() override { return canvas_.font(); }
  int textWidth(const std::string& text) override { return canvas_.textWidth(text); }
  int textHeight(const std::string& text) override { return canvas_.textHeight(text); }
  void textOut(int, int, const std::string&) override {}

 private:
  platform::Canvas& canvas_;
};

// The scrolling holder of the message picture, right-aligned in the message area.
class MessageView final : public platform::Control {
 public:
  explicit MessageView(QWidget* parent) : platform::Control(parent) {}
  QScrollArea* scroll = nullptr;

 protected:
  // The scroll area is not a layout item, so it is fitted by hand. The pointer stays null until
  // the constructor has built the area.
  void resizeEvent(QResizeEvent* event) override {
    platform::Control::resizeEvent(event);
    if (scroll) scroll->setGeometry(rect());
  }
};

TKxBitBtn* newButton(QWidget* parent) {
  auto* button = new TKxBitBtn(parent);
  button->resize(78, 25);
  return button;
}

// Keeps the button's y, which the constructor has already set; the layout decides only the left
// edge.
void place(TKxBitBtn* button, const TDialogButton& wanted) {
  button->setVisible(wanted.visible);
  button->move(wanted.left, button->y());
  button->setCaption(wanted.caption);
  button->setModalResult(wanted.modalResult);
  button->setCancel(wanted.cancel);
}

}  // namespace

// Puts the text, freed of its colour tags, between two lines of 30 equals signs, with Windows line
// ends.
std::string DialogCopyText(const std::string& markup) {
  const std::string frame(30, '=');
  return frame + "\r\n" + StripColorTags(markup) + "\r\n" + frame;
}

Tfrm_Dialog::Tfrm_Dialog(platform::DialogKind kind, std::string message, int32_t mode)
    : kind_(kind), message_(std::move(message)) {
  setWindowTitle(QStringLiteral("系统提示"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  resize(kWidth, kHeight);

  // KxContainer2 is the outer frame. It holds the button bar at the bottom and, in the space left,
  // KxContainer1, the inner frame around the message area.
  KxContainer2 = new TKxContainer(this);
  KxContainer2->setFrameWidth(kOuterFrame);
  KxContainer2->setColor(kOuterColour);
  Panel2 = new platform::CustomPanel(KxContainer2);
  Panel2->setBevelOuter(platform::TBevelCut::bvNone);
  Panel2->setColor(kButtonBarColour);
  Panel2->resize(kWidth, kButtonBarHeight);
  Panel2->setAlign(platform::TAlign::alBottom);
  KxContainer1 = new TKxContainer(KxContainer2);
  KxContainer1->setFrameWidth(kInnerFrame);
  KxContainer1->setColor(kInnerColour);
  KxContainer1->setAlign(platform::TAlign::alClient);
  Panel1 = new platform::CustomPanel(KxContainer1);
  Panel1->setBevelOuter(platform::TBevelCut::bvNone);
  Panel1->setColor(kMessageColour);
  Panel1->setAlign(platform::TAlign::alClient);

  img_Icon = new platform::ImageBox(Panel1);
  img_Icon->setGeometry(25, 24, 48, 48);
  auto* view = new MessageView(Panel1);
  messageView_ = view;
  // Only the width counts here: right alignment sets the height from the panel.
  view->resize(kMessageWidth, 10);
  messageScroll_ = new QScrollArea(view);
  messageScroll_->setFrameShape(QFrame::NoFrame);
  messageScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  messageScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Created without a parent because setWidget on the next line makes the scroll area its owner.
  img_Msg = new platform::ImageBox;
  messageScroll_->setWidget(img_Msg);
  view->scroll = messageScroll_;
  view->setAlign(platform::TAlign::alRight);

  bt_No = newButton(Panel2);
  bt_OK = newButton(Panel2);
  bt_Cancel = newButton(Panel2);
  // Centres the buttons in the bar: (41 - 25) / 2 puts them at y 8.
  for (TKxBitBtn* button : {bt_No, bt_OK, bt_Cancel}) button->move(0, (kButtonBarHeight - button->height()) / 2);

  // Must follow the setColor calls above, since the colours set there serve as defaults for keys
  // the skin lacks.
  ApplyDialogSkin();
  SetKind(mode);

  // The window has no title bar, so these surfaces serve as handles for dragging it.
  drag_.attach(KxContainer2);
  drag_.attach(img_Icon);
  drag_.attach(img_Msg);
  keyPreview_ = new platform::KeyPreview(this, [this](QKeyEvent& key) { return copyOnCtrlC(key); });
  KxContainer2->setGeometry(0, 0, kWidth, kHeight);
}

Tfrm_Dialog::~Tfrm_Dialog() = default;

void Tfrm_Dialog::logError(const std::string& text) {
  if (rt::IModuleService* host = ShellHost()) host->LogError(text);
}

// Without a skin the built-in colours stay. If reading fails midway, all four are put back, so the
// frames and panels never show a mix of skin and built-in colours.
void Tfrm_Dialog::ApplyDialogSkin() {
  rt::ISkinService* skin = ShellSkin();
  if (!skin) return;
  try {
    KxContainer2->setColor(skin->GetColor("dialog.frame", KxContainer2->color()));
    KxContainer1->setColor(skin->GetColor("dialog.panel.frame", KxContainer1->color()));
    Panel1->setColor(skin->GetColor("dialog.panel.msg", Panel1->color()));
    Panel2->setColor(skin->GetColor("dialog.panel.bottom", Panel2->color()));
    skin->ApplySkin(Panel2, -1);
  } catch (const std::exception& error) {
    logError(std::string("对话框初始化失败,原因:") + error.what());
    KxContainer2->setColor(kOuterColour);
    KxContainer1->setColor(kInnerColour);
    Panel1->setColor(kMessageColour);
    Panel2->setColor(kButtonBarColour);
  }
}

void Tfrm_Dialog::SetKind(int32_t mode) {
  const TDialogButtons layout = DialogButtonLayout(kind_, mode);
  place(bt_No, layout.no);
  place(bt_OK, layout.ok);
  place(bt_Cancel, layout.cancel);
  img_Icon->setPicture(DialogIcon(kind_));
}

int Tfrm_Dialog::messageAreaHeight() const {
  // The two frames count twice, above and below: 4 + 41 + 4 = 49 pixels less than the window.
  return height() - 2 * kOuterFrame - kButtonBarHeight - 2 * kInnerFrame;
}

const QImage& Tfrm_Dialog::messagePicture() const { return img_Msg->picture(); }

bool Tfrm_Dialog::messageScrolls() const { return img_Msg->height() > messageScroll_->viewport()->height(); }

// Works in two passes over the same markup: the first only counts lines, the second paints them
// into a picture whose height follows from that count.
void Tfrm_Dialog::LayoutMessage() {
  // A canvas needs an image even for measuring; one pixel will do, as nothing is painted on it.
  QImage scratch(1, 1, QImage::Format_RGB32);
  platform::Canvas measure(scratch);
  measure.font() = messageFont();
  lineHeight_ = measure.textHeight("|");
  lineCount_ = 1;
  LineCounter counter(measure);
  DrawColorTagTextEx(counter, message_, {0, 0, kMessageWidth, kUnlimited}, lineCount_);

  // The picture is as tall as the text, so every line is painted; the window
  // grows with it, but never past the work area: the rest scrolls.
  const int textHeight = lineCount_ * (lineHeight_ + 4);
  // For example, ten lines of height 15 need 10 * 19 = 190 pixels; with an area of 120 the window
  // grows by 190 - 120 + 6 = 76 and the picture is 196 high. A text that fits leaves the window as
  // it is.
  const int area = messageAreaHeight();
  const int grow = area < textHeight ? textHeight - area + 6 : 0;
  const QRect work = platform::workArea();
  const int wanted = height() + grow;
  const int shown = std::min(wanted, work.height());
  const int pictureHeight = area + grow;

  QImage picture(kMessageWidth, pictureHeight, QImage::Format_RGB32);
  // Uses the panel's present colour, skin included, so the picture blends into the area around it.
  picture.fill(platform::toQColor(Panel1->color()));
  platform::Canvas canvas(picture);
  canvas.font() = messageFont();
  // Keeps the text from being painted on a filled box.
  canvas.brush().style = platform::BrushStyle::Clear;
  // The call needs a counter to write to, but the count from the first pass is the one in use.
  int painted = 1;
  // Centres the text and adds 3 pixels: in the example above, (196 - 190) / 2 + 3 starts it at 6.
  DrawColorTagTextEx(canvas, message_, {0, (pictureHeight - textHeight) / 2 + 3, kMessageWidth, kUnlimited}, painted);
  img_Msg->setPicture(picture);
  img_Msg->resize(picture.size());

  // The window was cut to the work area, so part of the picture is hidden. The view widens by the
  // scroll bar, which would otherwise cover the picture's right edge.
  const bool scrolls = shown < wanted;
  messageScroll_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  const int scrollBar = scrolls ? messageScroll_->verticalScrollBar()->sizeHint().width() : 0;
  messageView_->resize(kMessageWidth + scrollBar, messageView_->height());
  resize(width(), shown);
  // Comes after resize because the centring uses the final height.
  move(work.left() + (work.width() - width()) / 2, work.top() + (work.height() - height()) / 2);
}

void Tfrm_Dialog::showEvent(QShowEvent* event) {
  platform::Form::showEvent(event);
  if (!laidOut_) {
    // Set before the layout runs, so a failed layout is not tried again and later shows do not
    // grow the window twice.
    laidOut_ = true;
    // Qt does not support exceptions leaving an event handler, so they must be caught here.
    try {
      LayoutMessage();
    } catch (const std::exception& error) {
      logError(std::string("对话框显示失败,原因:") + error.what());
    }
    bt_OK->setFocus();
  }
  raise();
  activateWindow();
}

void Tfrm_Dialog::resizeEvent(QResizeEvent* event) {
  platform::Form::resizeEvent(event);
  KxContainer2->setGeometry(rect());
}

// True marks the key as handled, even when there is no clipboard; other keys answer false. Only
// the Ctrl bit is tested, so Ctrl+Shift+C copies as well.
bool Tfrm_Dialog::copyOnCtrlC(QKeyEvent& key) {
  if (key.key() != Qt::Key_C || !(key.modifiers() & Qt::ControlModifier)) return false;
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    clipboard->setText(QString::fromStdString(DialogCopyText(message_)));
  return true;
}

}  // namespace shell
