#include "controls/pop_calendar.h"

#include <QCloseEvent>

TKxPopCalendar::TKxPopCalendar(QWidget* owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint), calendar_(new TKxCalendar(this)) {
  setFixedSize(TKxCalendar::kWidth, TKxCalendar::kHeight);
  calendar_->move(0, 0);
  calendar_->OnChange = [this](bool changed) {
    if (changed) date_ = calendar_->date();
    close();
  };
}

// The calendar shows the value even when it is the date already: the user may
// have browsed to other months before the last Escape.
void TKxPopCalendar::SetDate(TDateTime value) {
  date_ = value;
  calendar_->ShowDate(value);
}

void TKxPopCalendar::Popup(QPoint screenPosition) {
  move(screenPosition);
  show();
  calendar_->setFocus(Qt::PopupFocusReason);
}

void TKxPopCalendar::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (OnClose) OnClose();
}
