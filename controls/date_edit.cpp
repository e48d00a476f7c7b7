/*
 * Keeps a date beside a masked text and lets it be typed, set by code or picked from a popup
 * calendar. SetDate writes both together, and so does SetText for a blank or valid text, while
 * typing changes only the text until focusOutEvent reads it back into the date. The popup starts
 * from the text, not from the stored date, and hands its choice back through SetDate when it
 * closes.
 */
#include "controls/date_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScreen>

#include "controls/date_text.h"

// With origin y 700, an edit 24 high, a popup 180 high and a screen 768 high, y starts at 722; 722
// + 180 passes 768, so the popup moves up to 518.
QPoint DatePopupPosition(QPoint origin, QSize editSize, QSize popupSize, QSize screenSize) {
  QPoint at(origin.x() - 2, origin.y() + editSize.height() - 2);
  if (at.y() + popupSize.height() > screenSize.height()) at.setY(origin.y() - 2 - popupSize.height());
  if (at.x() + popupSize.width() > screenSize.width()) at.setX(at.x() + editSize.width() - popupSize.width());
  return at;
}

TKxDateEdit::TKxDateEdit(QWidget* parent) : TKxCustomButtonEdit(parent) {
  SetKind(MainButton, bkCalendar);
  SetHint(MainButton, "请按PageDown选择日期...");
  // Digits optional, separators kept in the text, blanks shown as spaces.
  setInputMask(QStringLiteral("0000-00-00; "));
}

void TKxDateEdit::SetDate(platform::TDateTime value) {
  date_ = value;
  setText(value == 0 ? QString() : QString::fromStdString(DateToText(value)));
}

void TKxDateEdit::SetText(const std::string& text) {
  if (IsBlankDateText(text)) {
    date_ = 0;
    setText(QString());
  } else if (const auto date = TryTextToDate(text)) {
    date_ = *date;
    setText(QString::fromStdString(text));
  }
}

void TKxDateEdit::Loaded() {
  if (IsBlankDateText(text().toStdString())) SetDate(platform::Now());
}

void TKxDateEdit::DropDown() {
  if (!popup_) {
    popup_ = new TKxPopCalendar(this);
    popup_->OnClose = [this] { SetDate(popup_->date()); };
  }
  popup_->SetDate(ParseDateText(text().toStdString()));
  const QSize screen = this->screen() ? this->screen()->geometry().size() : QSize(1 << 16, 1 << 16);
  // The inside of the frame ring, where the system's edit had its client area.
  popup_->Popup(DatePopupPosition(mapToGlobal(QPoint(2, 2)), size(), popup_->size(), screen));
}

void TKxDateEdit::ButtonClick() {
  if (canDropDown()) DropDown();
}

void TKxDateEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageDown && event->modifiers() == Qt::NoModifier) {
    // Accepted even when the edit is disabled or read-only, so a plain PageDown does not go on to
    // the base class.
    event->accept();
    if (canDropDown()) DropDown();
    return;
  }
  TKxCustomButtonEdit::keyPressEvent(event);
}

void TKxDateEdit::focusOutEvent(QFocusEvent* event) {
  TKxCustomButtonEdit::focusOutEvent(event);
  // Opening the popup or leaving the window is no exit from the edit.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  const std::string typed = text().toStdString();
  // A valid date is stored and its text left as typed; a text such as 2024-02-31, neither blank
  // nor a date, is replaced by today.
  if (IsBlankDateText(typed)) date_ = 0;
  else if (const auto date = TryTextToDate(typed)) date_ = *date;
  else SetDate(platform::Now());
}
