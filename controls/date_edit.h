#pragma once
// A date box: a masked "YYYY-MM-DD" edit with a calendar button (F4 or
// PageDown) that opens a popup calendar below it. The date is kept beside the
// text; 0 means no date.
#include <QPointer>
#include <QSize>
#include <string>

#include "controls/button_edit.h"
#include "controls/pop_calendar.h"

// Where the popup opens for an edit whose inside begins at origin on the
// screen: under the edit, above it when the screen's bottom is too near, and
// right-aligned with it when the screen's right edge is too near.
QPoint DatePopupPosition(QPoint origin, QSize editSize, QSize popupSize, QSize screenSize);

class TKxDateEdit : public TKxCustomButtonEdit {
  Q_OBJECT
 public:
  explicit TKxDateEdit(QWidget* parent = nullptr);

  platform::TDateTime date() const { return date_; }
  // The text becomes the date, or empty for 0.
  void SetDate(platform::TDateTime value);
  // A date text sets the date, an empty one clears it; any other text is ignored.
  void SetText(const std::string& text);
  void Clear() { SetText(""); }
  // Opens the popup calendar on the date of the text.
  void DropDown();
  // After a form has set its stored text: a date edit without one shows today.
  void Loaded();

  TKxPopCalendar* popup() const { return popup_; }

 protected:
  void ButtonClick() override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool canDropDown() const { return isEnabled() && !isReadOnly(); }

  platform::TDateTime date_ = 0;
  QPointer<TKxPopCalendar> popup_;
};
