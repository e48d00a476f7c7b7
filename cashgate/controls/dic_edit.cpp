/*
 * Keeps a looked-up entry apart from the text on screen. A dictionary name switches the edit from
 * plain text to code mode; from then on the entry is filled by setting a value, by picking from
 * the list or by leaving the edit after typing, and the text is redrawn from it after each.
 * Gaining focus swaps the labelled form for the bare code, so that what is read back on exit can
 * be compared with the stored code.
 */
#include "cashgate/controls/dic_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "cashgate/dictionaries/dic_service.h"
#include "controls/edit_frame_strip.h"
#include "platform/core/trim.h"
#include "platform/gui/application_exceptions.h"

namespace cashgate {

TKxDicEdit::TKxDicEdit(QWidget* parent) : TKxCustomButtonEdit(parent) { SetVisible(MainButton, false); }

void TKxDicEdit::SetUDic(const std::string& name) {
  if (name == uDic_) return;
  uDic_ = platform::Trim(name);
  SetMode(uDic_.empty() ? NoDictionary : ByCode);
}

void TKxDicEdit::SetMode(Mode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  if (mode == NoDictionary) {
    SetVisible(MainButton, false);
    return;
  }
  SetKind(MainButton, bkFind);
  SetHint(MainButton, "请按PageDown打开列表...");
  SetVisible(MainButton, true);
}

// In code mode this is the last entry looked up or picked, so text still being typed does not
// count until the focus leaves.
std::string TKxDicEdit::Value() const { return mode_ == NoDictionary ? text().toStdString() : value_.Code; }

void TKxDicEdit::SetValue(const std::string& value) {
  if (mode_ == NoDictionary) {
    setText(QString::fromStdString(value));
    return;
  }
  // The code goes in first because the lookup reads it from there; a code the list lacks leaves
  // the value and the text empty.
  value_.Code = value;
  LookupValue(false, false, "");
  UpdateText();
}

IDicList* TKxDicEdit::dicList() const {
  IDic* service = DicService();
  if (!service || uDic_.empty()) return nullptr;
  return &service->GetDicList();
}

void TKxDicEdit::take(const TCommonObj& entry) {
  value_.ID = entry.ID;
  value_.Name = platform::Trim(entry.Name);
  value_.Labl = platform::Trim(entry.Labl);
  value_.Code = platform::Trim(entry.Code);
}

void TKxDicEdit::PickFromList() {
  IDicList* list = dicList();
  if (!list) return;
  // The client origin less 2 and the height less 2 below it: with the
  // border as wide, the list's corner meets the edit's outer left edge just
  // under the edit.
  const QPoint client = mapToGlobal(QPoint(kEditBorderWidth, kEditBorderWidth));
  const TDicRect bounds{client.x() - 2, client.y() + height() - 2, width(), height()};
  TCommonObj entry;
  if (!list->Pick(bounds, uDic_, "", entry, text().toStdString())) return;
  // Stored before the focus returns, since focusInEvent rewrites the text from the entry. The last
  // UpdateText covers an edit that already had the focus and gets no such event.
  take(entry);
  setFocus();
  UpdateText();
}

void TKxDicEdit::LookupValue(bool byId, bool byText, const std::string& text) {
  IDicList* list = dicList();
  if (!list) return;
  TCommonObj entry;
  const bool found = byId ? list->FindID(uDic_, value_.ID, "", entry)
                          : list->FindCode(uDic_, byText ? text : value_.Code, "", entry);
  if (!found) {
    ClearValue();
    return;
  }
  // FindID answers without filling the entry: the value stays as it is.
  if (!byId) take(entry);
}

void TKxDicEdit::UpdateText() {
  if (mode_ == NoDictionary) return;
  if (value_.Code.empty()) {
    setText(QString());
  } else if (hasFocus()) {
    setText(QString::fromStdString(value_.Code));
    selectAll();
  } else {
    setText(QString::fromStdString("[" + value_.Code + "] " + value_.Labl));
  }
}

void TKxDicEdit::ButtonClick() {
  if (isEnabled() && !isReadOnly() && mode_ != NoDictionary) PickFromList();
}

void TKxDicEdit::keyPressEvent(QKeyEvent* event) {
  TKxCustomButtonEdit::keyPressEvent(event);
  if (event->key() == Qt::Key_PageDown && mode_ != NoDictionary) ButtonClick();
}

void TKxDicEdit::focusInEvent(QFocusEvent* event) {
  TKxCustomButtonEdit::focusInEvent(event);
  UpdateText();
  if (event->reason() != Qt::MouseFocusReason) selectAll();
}

void TKxDicEdit::focusOutEvent(QFocusEvent* event) {
  TKxCustomButtonEdit::focusOutEvent(event);
  try {
    const std::string typed = platform::Trim(text().toStdString());
    // With code 1 held, typing 2 looks up 2, while an untouched 1 skips the list.
    if (mode_ != NoDictionary && typed != value_.Code) LookupValue(false, true, typed);
    UpdateText();
    // Inside the try, so a handler that throws also brings the user back to the edit.
    if (OnExit) OnExit();
  } catch (const std::exception& error) {
    // Back to the edit with its text selected, once the focus change is over.
    QTimer::singleShot(0, this, [this] {
      setFocus();
      selectAll();
    });
    platform::HandleApplicationException(error);
  }
}

}  // namespace cashgate
