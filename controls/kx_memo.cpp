#include "controls/kx_memo.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

TKxCustomMemo::TKxCustomMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setFrameStyle(QFrame::NoFrame);
  setViewportMargins(2, 2, 2, 2);
  setFont(font_.toQFont());
  viewport()->setAutoFillBackground(true);
  resize(265, 49);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { DoLineColChange(); });
}

void TKxCustomMemo::SetLabelPosition(TLabelPosition value) {
  if (TBoundLabel* label = look_.label()) look_.placeLabel(value, label->spacing());
}

void TKxCustomMemo::setTextFont(const platform::CanvasFont& font) {
  font_ = font;
  setFont(font.toQFont());
}

int TKxCustomMemo::GetLine() const { return textCursor().blockNumber() + 1; }

int TKxCustomMemo::GetColumn() const { return textCursor().positionInBlock() + 1; }

void TKxCustomMemo::SetLine(int line) {
  const QTextBlock block = document()->findBlockByNumber(line - 1);
  if (line < 1 || !block.isValid()) return;
  QTextCursor cursor = textCursor();
  cursor.setPosition(block.position());
  setTextCursor(cursor);
  // The scroll bar counts screen rows, so wrapped lines above take more than one.
  verticalScrollBar()->setValue(block.firstLineNumber());
  DoLineColChange();
}

// Below 1 the caret used to slip back into the previous line; such values are ignored.
void TKxCustomMemo::SetColumn(int column) {
  QTextCursor cursor = textCursor();
  const QTextBlock block = cursor.block();
  if (column < 1 || column > block.length()) return;
  cursor.setPosition(block.position() + column - 1);
  setTextCursor(cursor);
  DoLineColChange();
}

void TKxCustomMemo::DoLineColChange() {
  if (OnLineColChange) OnLineColChange(GetLine(), GetColumn());
  DoClipboardChange();
}

void TKxCustomMemo::DoClipboardChange() {
  if (OnClipboardChange)
    OnClipboardChange(textCursor().hasSelection(), !QApplication::clipboard()->text().isEmpty());
}

bool TKxCustomMemo::event(QEvent* event) {
  const bool handled = QPlainTextEdit::event(event);
  // Whoever shows the caret's place learns it when the memo first appears.
  if (event->type() == QEvent::Show && !reportedOnFirstShow_) {
    reportedOnFirstShow_ = true;
    DoLineColChange();
  }
  // The area's own paint is its frame; the text paints in the viewport.
  if (event->type() == QEvent::Paint) look_.paintFrame();
  return handled;
}

void TKxCustomMemo::keyPressEvent(QKeyEvent* event) {
  if (tabOnEnter_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->accept();
    // The text edit keeps the focus for itself (Tab types there); the widget's own step moves on.
    QWidget::focusNextPrevChild(true);
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
  DoLineColChange();
}

void TKxCustomMemo::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  DoLineColChange();
}

void TKxCustomMemo::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  DoLineColChange();
}

// Touchpads and fine wheels send parts of a notch; they add up until a whole
// notch has turned, so a slow turn scrolls too instead of being swallowed.
void TKxCustomMemo::wheelEvent(QWheelEvent* event) {
  constexpr int kNotch = 120;
  wheelTurned_ += event->angleDelta().y();
  const int lines = (event->modifiers() & Qt::ControlModifier) ? QApplication::wheelScrollLines() : 1;
  for (; wheelTurned_ <= -kNotch; wheelTurned_ += kNotch) {
    if (OnMouseWheelDown) OnMouseWheelDown();
    verticalScrollBar()->setValue(verticalScrollBar()->value() + lines);
  }
  for (; wheelTurned_ >= kNotch; wheelTurned_ -= kNotch) {
    if (OnMouseWheelUp) OnMouseWheelUp();
    verticalScrollBar()->setValue(verticalScrollBar()->value() - lines);
  }
  event->accept();
}

void TKxCustomMemo::focusInEvent(QFocusEvent* event) {
  look_.setFocused(true);
  QPlainTextEdit::focusInEvent(event);
}

void TKxCustomMemo::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  look_.setFocused(false);
}

void TKxCustomMemo::enterEvent(QEnterEvent* event) {
  QPlainTextEdit::enterEvent(event);
  look_.setMouseOver(true);
  if (OnMouseEnter) OnMouseEnter();
}

void TKxCustomMemo::leaveEvent(QEvent* event) {
  QPlainTextEdit::leaveEvent(event);
  look_.setMouseOver(false);
  if (OnMouseLeave) OnMouseLeave();
}

void TKxCustomMemo::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) look_.UpdateColors();
  else if (event->type() == QEvent::ParentChange) look_.parentChanged();
}
