/*
 * A button that renders one image per state in advance and only picks among them when painting.
 * Whatever affects the look is gathered in look_, and a change there rebuilds the images. Mouse,
 * enable and group changes move visualState_ between 0 (up), 2 (pressed), 3 (disabled) and 4 (held
 * down in a group), while hot_ is kept apart. Mouse release, the caption's shortcut and the dialog
 * keys all end in click().
 */
#include "controls/png_btn.h"

#include <QEvent>
#include <QMouseEvent>
#include <filesystem>

#include "platform/core/problem_report.h"
#include "platform/gui/form.h"
#include "platform/gui/image_file.h"

TKxPngBtn::TKxPngBtn(QWidget* parent) : platform::Control(parent) {
  setTextFont({"Tahoma", 9, platform::clWindowText, 0});
  setFocusPolicy(Qt::StrongFocus);
  resize(75, 25);
  accelerator_ = new QShortcut(this);
  accelerator_->setContext(Qt::WindowShortcut);
  connect(accelerator_, &QShortcut::activated, this, [this] {
    if (canFocus()) click();
  });
  // Qt holds back the resize event of a hidden widget, so the first images are built here, after
  // font and size are set.
  BuildStateImages();
}

void TKxPngBtn::LoadImages(const std::string& pictureFile, const std::string& backgroundFile, const std::string&) {
  // A missing file is no image; so is a damaged one, as the system's picture
  // library answered, but that is logged: a skin file is broken.
  const auto load = [](const std::string& file) {
    if (!std::filesystem::exists(file)) return QImage();
    try {
      return platform::loadImageFile(file);
    } catch (const platform::ImageFileError& e) {
      platform::reportProblem(std::string("按钮图片无法读取,按无图显示:") + e.what());
      return QImage();
    }
  };
  setImages(load(pictureFile), load(backgroundFile));
}

// Both pictures are replaced before the single rebuild, so no image mixes a new picture with an
// old background.
void TKxPngBtn::setImages(const QImage& picture, const QImage& background) {
  loading_ = true;
  look_.picture = picture;
  look_.background = background;
  loading_ = false;
  BuildStateImages();
}

void TKxPngBtn::BuildStateImages() {
  if (loading_) return;
  look_.caption = caption();
  look_.font = textFont();
  // Remembered for stateImage. A rebuild begun while painting asks for one more paint, which finds
  // the fonts equal and goes no further.
  builtFont_ = look_.font;
  for (int state = pbsNormal; state <= pbsDisabled; ++state)
    images_[state] = BuildPngBtnStateImage(look_, static_cast<PngBtnState>(state), width(), height());
  update();
}

const QImage& TKxPngBtn::stateImage(PngBtnState state) {
  // The font is not watched by a setter here, so a change is seen when the images are next used.
  if (textFont() != builtFont_) BuildStateImages();
  return images_[state];
}

template <class T>
void TKxPngBtn::setLook(T& field, const T& value) {
  if (field == value) return;
  field = value;
  BuildStateImages();
}

void TKxPngBtn::setColors(const TKxPngBtnFontColor& colors) { setLook(look_.colors, colors); }
void TKxPngBtn::setPictures(const TKxPngBtnPictures& pictures) { setLook(look_.pictures, pictures); }
void TKxPngBtn::setCaptionAlignment(platform::TAlignment value) { setLook(look_.captionAlignment, value); }
void TKxPngBtn::setMargin(int value) { setLook(look_.margin, value); }
void TKxPngBtn::setSpacing(int value) { setLook(look_.spacing, value); }
void TKxPngBtn::setFontAnti(bool value) { setLook(look_.fontAnti, value); }

void TKxPngBtn::captionChanged() {
  // "&Save" gives Alt+S; a caption without a mnemonic gives an empty sequence, which drops the old
  // shortcut.
  accelerator_->setKey(QKeySequence::mnemonic(QString::fromStdString(caption())));
  BuildStateImages();
}

void TKxPngBtn::resizeEvent(QResizeEvent* event) {
  platform::Control::resizeEvent(event);
  BuildStateImages();
}

void TKxPngBtn::setVisualState(int state) {
  if (state == visualState_) return;
  visualState_ = state;
  update();
}

void TKxPngBtn::setDown(bool value) {
  // A button outside a group cannot stay down.
  if (groupIndex_ == 0) value = false;
  // A down button refuses to come up by itself unless allowAllUp_ is set; normally a sibling going
  // down releases it through groupDown.
  if (value == down_ || (down_ && !allowAllUp_)) return;
  // Must be stored before the broadcast, since the siblings read down_ from the sender.
  down_ = value;
  if (value) {
    setVisualState(4);
    broadcastGroupDown();
  } else {
    setVisualState(0);
  }
}

void TKxPngBtn::setGroupIndex(int value) {
  groupIndex_ = value;
  // A button that joins while down releases the new group's other down button and passes on its
  // allowAllUp_.
  broadcastGroupDown();
}

void TKxPngBtn::setAllowAllUp(bool value) {
  allowAllUp_ = value;
  broadcastGroupDown();
}

void TKxPngBtn::broadcastGroupDown() {
  if (groupIndex_ == 0 || !parentWidget()) return;
  // A group reaches only buttons with the same direct parent; the sender is called too and ignores
  // itself.
  for (TKxPngBtn* sibling : parentWidget()->findChildren<TKxPngBtn*>(Qt::FindDirectChildrenOnly))
    sibling->groupDown(groupIndex_, this);
}

void TKxPngBtn::groupDown(int group, TKxPngBtn* sender) {
  if (group != groupIndex_ || sender == this) return;
  if (sender->down_ && down_) {
    // Written directly, because setDown would refuse the release when allowAllUp_ is off.
    down_ = false;
    setVisualState(0);
  }
  allowAllUp_ = sender->allowAllUp_;
}

void TKxPngBtn::click() {
  if (!isEnabled()) return;
  // The modal result is set first, so OnClick runs with it in place and can still change it.
  if (platform::Form* form = platform::parentForm(this)) form->setModalResult(modalResult_);
  if (OnClick) OnClick();
}

bool TKxPngBtn::dialogKey(int key) {
  const bool mine = (key == Qt::Key_Return && default_) || (key == Qt::Key_Escape && cancel_);
  if (!mine || !isEnabled()) return false;
  click();
  return true;
}

bool TKxPngBtn::dialogChar(QChar key) {
  if (!canFocus() || !platform::isAccelerator(key, caption())) return false;
  click();
  return true;
}

void TKxPngBtn::mouseEnterNotify() {
  hot_ = true;
  if (OnMouseEnter) OnMouseEnter();
  update();
}

void TKxPngBtn::mouseLeaveNotify() {
  hot_ = false;
  if (OnMouseLeave) OnMouseLeave();
  update();
}

void TKxPngBtn::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isEnabled()) return;
  if (!canFocus()) return;
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  if (!down_) setVisualState(2);
  // Marks a press begun here; moves and releases without it are ignored.
  tracking_ = true;
}

// Qt sends this in place of the second press, so without it the second of two quick clicks would
// be lost.
void TKxPngBtn::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TKxPngBtn::mouseMoveEvent(QMouseEvent* event) {
  if (!tracking_) return;
  const bool inside = rect().contains(event->position().toPoint());
  // Dragging off a pressed button shows it up and dragging back shows it pressed; one held down
  // stays at 4 throughout.
  setVisualState(down_ ? 4 : inside ? 2 : 0);
}

void TKxPngBtn::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !tracking_) return;
  tracking_ = false;
  const bool inside = rect().contains(event->position().toPoint());
  if (groupIndex_ == 0) {
    setVisualState(0);
    // The button then shows its normal picture until the mouse enters again.
    if (inside) hot_ = false;
  } else if (inside) {
    setDown(!down_);
    if (!down_) setVisualState(0);
  } else {
    setVisualState(down_ ? 4 : 0);
  }
  update();
  // Comes last, so the handler sees the group and the visual state already settled.
  if (inside) click();
}

void TKxPngBtn::changeEvent(QEvent* event) {
  platform::Control::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) {
    // Drops a press in progress, so its later release does not click.
    tracking_ = false;
    visualState_ = isEnabled() ? (down_ && groupIndex_ != 0 ? 4 : 0) : 3;
    update();
  }
}

void TKxPngBtn::paintTo(platform::Canvas& canvas) {
  const bool hasImages = !look_.picture.isNull() || !look_.background.isNull();
  if (!hasImages) {
    platform::TRect whole{0, 0, width(), height()};
    canvas.brush().style = platform::BrushStyle::Clear;
    // Only this case draws the caption here; otherwise it is handed to the state images through
    // look_.
    canvas.drawText(whole, caption(), platform::dtCenter | platform::dtVCenter | platform::dtSingleLine);
    return;
  }
  PngBtnState shown = pbsNormal;
  // Pressed or held down outranks hot. Disabling sets state 3, so a held button then shows the
  // disabled picture.
  if (visualState_ == 2 || visualState_ == 4) shown = pbsDown;
  else if (hot_ && isEnabled()) shown = pbsHot;
  else if (visualState_ == 3 || !isEnabled()) shown = pbsDisabled;
  canvas.draw(0, 0, stateImage(shown));
}
