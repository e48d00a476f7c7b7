/*
 * Event filters that sit in front of an edit and swallow or trim what it would receive, with the
 * predicates that decide which characters are refused. Returning true from a filter stops the
 * event; returning false lets it reach the edit.
 */
#include "cashgate/signing/key_filters.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/core/gbk.h"

namespace cashgate {
namespace {

std::string utf8(char32_t c) {
  return QString::fromUcs4(&c, 1).toStdString();
}

class KeyFilter : public QObject {
 public:
  KeyFilter(QWidget* edit, CharRefusal refused, bool pasteRefused)
      : QObject(edit), refused_(std::move(refused)), pasteRefused_(pasteRefused) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Decided before the character test, for the shortcut override as well as the press, so the
      // refusal predicate has no say in Ctrl+V.
      if (key->key() == Qt::Key_V && (key->modifiers() & Qt::ControlModifier)) return pasteRefused_;
      if (event->type() == QEvent::KeyPress && key->text().size() > 0 && !(key->modifiers() & Qt::ControlModifier)) {
        for (char32_t c : key->text().toUcs4()) {
          // Codes below 32 pass, so Backspace and Enter still act although RefusedInNumber would
          // refuse them. One refused character drops the whole key press.
          if (c >= 32 && refused_(c)) return true;
        }
      }
    } else if (event->type() == QEvent::InputMethod) {
      auto* input = static_cast<QInputMethodEvent*>(event);
      QString kept;
      // Text from an input method can hold several characters, so it is trimmed rather than
      // dropped: with RefusedInNumber, "1a2" is committed as "12". UCS-4 keeps a surrogate pair
      // together as one character.
      for (char32_t c : input->commitString().toUcs4()) {
        if (!refused_(c)) kept += QString::fromUcs4(&c, 1);
      }
      if (kept != input->commitString()) input->setCommitString(kept);
    }
    return false;
  }

 private:
  CharRefusal refused_;
  bool pasteRefused_;
};

class RightPressClears : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      QApplication::clipboard()->clear();
    }
    // The press itself goes on to the edit.
    return false;
  }
};

}  // namespace

bool RefusedInName(char32_t c) { return c == ' '; }

bool RefusedInNumber(char32_t c) { return c < '0' || c > '9'; }

bool RefusedInCardNumber(char32_t c) {
  if (c == ',' || c == '.' || c == '?') return true;
  size_t lost = 0;  // a character GBK lacks is no punctuation of it: nothing to report
  const std::string gbk = platform::toGbk(utf8(c), lost);
  // Single-byte characters, such as letters and digits, are accepted. The full-width comma is 0xA3
  // 0xAC in GBK, so its lead byte refuses it.
  if (gbk.size() < 2) return false;
  const auto lead = static_cast<unsigned char>(gbk[0]);
  return lead == 0xA1 || lead == 0xA3 || lead == 0xBF;
}

void FilterKeys(QWidget* edit, CharRefusal refused, bool pasteRefused) {
  // The edit owns the filter. A second call adds another filter instead of replacing the first.
  edit->installEventFilter(new KeyFilter(edit, std::move(refused), pasteRefused));
}

void ClearClipboardOnRightPress(QWidget* edit) { edit->installEventFilter(new RightPressClears(edit)); }

}  // namespace cashgate
