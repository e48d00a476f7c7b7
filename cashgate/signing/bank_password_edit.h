#pragma once
// The wizard's bank password edit: digits only, shown as stars, the caret
// always at the end, nothing pasted, cut or dragged in; what was typed is kept
// beside the stars.
#include "cashgate/signing/hidden_password.h"
#include "controls/kx_edit.h"

namespace cashgate {

class TBankPasswordEdit : public TKxEdit {
  Q_OBJECT
 public:
  explicit TBankPasswordEdit(QWidget* parent = nullptr);

  // The digits as typed.
  const std::string& Password() const { return password_.Typed(); }
  void ClearPassword();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void showStars();

  HiddenPassword password_;
};

}  // namespace cashgate
