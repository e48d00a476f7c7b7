#pragma once
// The transfer window's password edits. They keep every typed character
// XORed with 8, so the text the edit holds is not the password itself;
// EncodePassword applies the same XOR and gives the typed text back. Only
// digits (and, where allowed, Latin letters), Backspace, Enter and Escape
// pass; every other key is swallowed, pasting included.
#include <string>
#include <string_view>

#include "controls/kx_edit.h"

namespace cashgate {

// Each character XORed with 8; applied twice it gives the text back.
std::string EncodePassword(std::string_view text);

class TPasswordEdit : public TKxEdit {
  Q_OBJECT
 public:
  explicit TPasswordEdit(QWidget* parent = nullptr);

  bool lettersAllowed() const { return lettersAllowed_; }
  void setLettersAllowed(bool on) { lettersAllowed_ = on; }
  // The password as typed: the trimmed text through EncodePassword.
  std::string typedPassword() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool accepts(QChar c) const;

  bool lettersAllowed_ = false;
};

}  // namespace cashgate
