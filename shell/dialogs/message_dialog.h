#pragma once
// The host's message box: a borderless, always-on-top window with the kind's
// picture, the message in colour-tag markup and its buttons. It grows with the
// text up to the work area (a longer text scrolls), moves when dragged by its
// body and copies its plain text on Ctrl+C.
#include <QImage>
#include <cstdint>
#include <string>

#include "platform/gui/drag_to_move.h"
#include "platform/gui/form.h"
#include "platform/window/dialog_seam.h"

class QScrollArea;
class TKxBitBtn;
class TKxContainer;

namespace platform {
class Control;
class CustomPanel;
class ImageBox;
class KeyPreview;
}  // namespace platform

namespace shell {

// What Ctrl+C puts on the clipboard: the plain text between two lines of 30 "=".
std::string DialogCopyText(const std::string& markup);

class Tfrm_Dialog : public platform::Form {
  Q_OBJECT
 public:
  static constexpr int kWidth = 384, kHeight = 147;
  static constexpr int kMessageWidth = 273;

  // mode matters for questions only (3: yes, no and cancel).
  Tfrm_Dialog(platform::DialogKind kind, std::string message, int32_t mode);
  ~Tfrm_Dialog() override;

  platform::DialogKind kind() const { return kind_; }
  const std::string& message() const { return message_; }
  // Known once the window was shown: the lines the message took and the height of one.
  int lineCount() const { return lineCount_; }
  int lineHeight() const { return lineHeight_; }
  // The laid-out message as it is painted (it may be taller than what shows).
  const QImage& messagePicture() const;
  // True when the message is taller than its area and scrolls.
  bool messageScrolls() const;

  TKxBitBtn* yesOrOkButton() const { return bt_OK; }
  TKxBitBtn* noButton() const { return bt_No; }
  TKxBitBtn* cancelButton() const { return bt_Cancel; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyDialogSkin();
  void SetKind(int32_t mode);
  void LayoutMessage();
  int messageAreaHeight() const;
  bool copyOnCtrlC(QKeyEvent& key);
  void logError(const std::string& text);

  platform::DialogKind kind_;
  std::string message_;
  int lineCount_ = 1, lineHeight_ = 0;
  bool laidOut_ = false;

  TKxContainer* KxContainer2;
  TKxContainer* KxContainer1;
  platform::CustomPanel* Panel1;
  platform::ImageBox* img_Icon;
  platform::Control* messageView_;
  QScrollArea* messageScroll_;
  platform::ImageBox* img_Msg;
  platform::CustomPanel* Panel2;
  TKxBitBtn* bt_No;
  TKxBitBtn* bt_OK;
  TKxBitBtn* bt_Cancel;
  platform::DragToMove drag_;
  platform::KeyPreview* keyPreview_;
};

}  // namespace shell
