#pragma once
// A push button drawn from PNG strips: background and picture cells per state
// composed once into four state images, shown over the parent's background.
// Buttons with a GroupIndex latch down and raise each other.
#include <QShortcut>
#include <array>
#include <functional>
#include <string>

#include "controls/png_btn_images.h"
#include "platform/gui/control.h"

class TKxPngBtn : public platform::Control {
  Q_OBJECT
 public:
  // The message id of the group broadcast.
  static constexpr int KXM_GROUPDOWN = 0x2411;

  explicit TKxPngBtn(QWidget* parent = nullptr);

  // Replaces both images; a file that does not exist leaves that image out.
  // Throws platform::ImageFileError for a file that is not a picture.
  void LoadImages(const std::string& pictureFile, const std::string& backgroundFile, const std::string& reserved);
  // Takes images already in memory, as LoadImages does with files.
  void setImages(const QImage& picture, const QImage& background);

  const TKxPngBtnFontColor& colors() const { return look_.colors; }
  void setColors(const TKxPngBtnFontColor& colors);
  const TKxPngBtnPictures& pictures() const { return look_.pictures; }
  void setPictures(const TKxPngBtnPictures& pictures);
  platform::TAlignment captionAlignment() const { return look_.captionAlignment; }
  void setCaptionAlignment(platform::TAlignment value);
  int margin() const { return look_.margin; }
  void setMargin(int value);
  int spacing() const { return look_.spacing; }
  void setSpacing(int value);
  bool fontAnti() const { return look_.fontAnti; }
  void setFontAnti(bool value);

  int groupIndex() const { return groupIndex_; }
  void setGroupIndex(int value);
  bool allowAllUp() const { return allowAllUp_; }
  void setAllowAllUp(bool value);
  bool down() const { return down_; }
  void setDown(bool value);
  bool cancel() const { return cancel_; }
  void setCancel(bool value) { cancel_ = value; }
  bool isDefault() const { return default_; }
  void setDefault(bool value) { default_ = value; }
  int modalResult() const { return modalResult_; }
  void setModalResult(int value) { modalResult_ = value; }
  std::string MessageID, Value;

  // The state image as it stands now (rebuilt first when the font changed).
  const QImage& stateImage(PngBtnState state);
  // 0 normal, 2 pressed, 3 disabled, 4 latched down.
  int visualState() const { return visualState_; }
  bool isHot() const { return hot_; }

  // Ignored when disabled; sets the form's modal result (also 0), then runs OnClick.
  void click();
  bool dialogKey(int key) override;
  bool dialogChar(QChar key) override;

  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

 protected:
  void paintTo(platform::Canvas& canvas) override;
  void captionChanged() override;
  void mouseEnterNotify() override;
  void mouseLeaveNotify() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildStateImages();
  void broadcastGroupDown();
  // Another button of the parent went down or changed its AllowAllUp.
  void groupDown(int group, TKxPngBtn* sender);
  void setVisualState(int state);
  template <class T>
  void setLook(T& field, const T& value);

  PngBtnLook look_;
  std::array<QImage, 4> images_;
  platform::CanvasFont builtFont_;
  int groupIndex_ = 0;
  bool allowAllUp_ = false, down_ = false, cancel_ = false, default_ = false;
  int modalResult_ = 0;
  int visualState_ = 0;
  bool hot_ = false, tracking_ = false, loading_ = false;
  QShortcut* accelerator_;
};
