#pragma once
// The borderless popup that shows a calendar for a date edit. A picked day or
// Enter takes the calendar's date, Escape or a click elsewhere keeps the date
// it was opened with; either way it closes and tells its owner.
#include <QWidget>
#include <functional>

#include "controls/kx_calendar.h"

class TKxPopCalendar : public QWidget {
  Q_OBJECT
 public:
  explicit TKxPopCalendar(QWidget* owner = nullptr);

  TKxCalendar* calendar() const { return calendar_; }
  TDateTime date() const { return date_; }
  void SetDate(TDateTime value);
  // Shows the popup with its top-left corner at the screen position.
  void Popup(QPoint screenPosition);

  // The popup closed; Date holds the result.
  std::function<void()> OnClose;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TKxCalendar* calendar_;
  TDateTime date_ = 0;
};
