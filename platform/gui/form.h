#pragma once
// A window that owns controls: it offers Enter and Escape to its controls as
// dialog keys, offers unused characters as accelerators, and ends a modal run
// when a control sets its ModalResult. Controls put straight on it are
// aligned in its client area and may take its colour and font.
#include <QDialog>

#include "platform/core/colour.h"
#include "platform/gui/canvas_font.h"

namespace platform {

enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

class Form : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int ModalResult READ modalResult WRITE setModalResult)
  Q_PROPERTY(uint Color READ color WRITE setColor)

 public:
  explicit Form(QWidget* parent = nullptr);

  // The background, and what controls on the form take as their parent's colour.
  TColor color() const { return color_; }
  void setColor(TColor color);
  // What controls on the form with ParentFont take.
  const CanvasFont& textFont() const { return font_; }
  void setTextFont(const CanvasFont& font);
  // Lays out the aligned controls put straight on the form over its whole client area.
  void realign();

  int modalResult() const { return modalResult_; }
  // A non-zero result ends the modal run with that result.
  void setModalResult(int result);

  // Offers the key to every control of the form in turn; true when one took it.
  bool offerDialogKey(int key);
  bool offerDialogChar(QChar key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void applyColour();

  int modalResult_ = mrNone;
  TColor color_ = clBtnFace;
  CanvasFont font_;
  bool aligning_ = false;  // the children's new sizes must not start another pass
};

// The form a widget sits on, or nullptr.
Form* parentForm(QWidget* widget);

}  // namespace platform
