/*
 * Runs a title-bar button on three flags: down_ for the latch, hot_ for the pointer and pressed_
 * for a left press in progress. The mouse handlers change hot_ and pressed_ and ask for a repaint,
 * and a release inside the button goes on to click(), which latches a grouped button before it
 * runs OnClick. paintTo only reads the flags, picks one picture from them and draws the caption on
 * top.
 */
#include "shell/main_window/title_button.h"

#include <QMouseEvent>

#include "controls/skin_bitmap.h"
#include "platform/core/problem_report.h"
#include "platform/gui/image_file.h"

namespace shell {

namespace {

QImage scaledPicture(const std::string& file, int width) {
  QImage picture;
  try {
    LoadScaledSkinBitmap(file, &picture, width, TTitleButton::kHeight, 3);
  } catch (const platform::ImageFileError& error) {
    platform::reportProblem(error.what());
    return {};  // the button goes without this picture
  }
  return picture;
}

}  // namespace

TTitleButtonPictures LoadTitleButtonPictures(const std::string& resourceFolder, int width) {
  return {scaledPicture(resourceFolder + "MenuBtn_Up.bmp", width), scaledPicture(resourceFolder + "MenuBtn_Hot.bmp", width),
          scaledPicture(resourceFolder + "MenuBtn_Down.bmp", width)};
}

TTitleButton::TTitleButton(QWidget* parent) : platform::Control(parent) {
  setCursor(Qt::ArrowCursor);
  resize(20, kHeight);
}

int TTitleButton::captionWidth() const {
  const int text = QFontMetrics(textFont().toQFont()).horizontalAdvance(QString::fromStdString(caption()));
  return std::max(text + 10, 20);
}

void TTitleButton::setPictures(const TTitleButtonPictures& pictures) {
  pictures_ = pictures;
  // The first picture present, in the order up, hot, down, gives the size, so a lone hot picture
  // of 60 by 20 makes the button 60 by 20.
  const QImage& sized = !pictures.up.isNull() ? pictures.up : !pictures.hot.isNull() ? pictures.hot : pictures.down;
  if (sized.isNull()) resize(captionWidth(), kHeight);
  else resize(sized.size());
  update();
}

void TTitleButton::setDown(bool value) {
  // The siblings are raised before the early return below, so the group is put right even when
  // this button is already down. Index 0 means no group.
  if (value && groupIndex_ != 0 && parentWidget()) {
    for (TTitleButton* other : parentWidget()->findChildren<TTitleButton*>(Qt::FindDirectChildrenOnly))
      if (other != this && other->groupIndex_ == groupIndex_ && other->down_) {
        other->down_ = false;
        other->update();
      }
  }
  if (down_ == value) return;
  down_ = value;
  update();
}

void TTitleButton::click() {
  // Clicking a button that is already held leaves it down and still runs OnClick.
  if (groupIndex_ != 0) setDown(true);
  if (OnClick) OnClick();
}

void TTitleButton::paintTo(platform::Canvas& canvas) {
  // A press shows only while hot_ is set; a latched button shows down wherever the pointer is.
  const bool showDown = down_ || (pressed_ && hot_);
  const QImage& picture = showDown ? pictures_.down : hot_ ? pictures_.hot : pictures_.up;
  if (!picture.isNull()) {
    const platform::TRect all{0, 0, picture.width(), picture.height()};
    canvas.drawKeyed(all, picture, all, kTransparentColor);
  }
  canvas.font() = textFont();
  platform::TRect area{0, 0, width(), height()};
  // The caption moves one pixel right and down with its size kept: 60 by 20 gives {1, 1, 61, 21}.
  if (showDown) area = {1, 1, width() + 1, height() + 1};
  canvas.brush().style = platform::BrushStyle::Clear;
  canvas.drawText(area, caption(), platform::dtCenter | platform::dtVCenter | platform::dtSingleLine |
                                       platform::dtNoPrefix);
}

void TTitleButton::mouseEnterNotify() {
  hot_ = true;
  update();
}

void TTitleButton::mouseLeaveNotify() {
  hot_ = false;
  update();
}

void TTitleButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  hot_ = true;
  update();
}

void TTitleButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  update();
  // The click comes last, so the press is already over when OnClick runs; a release outside ends
  // the press without one.
  if (rect().contains(event->position().toPoint())) click();
}

}  // namespace shell
