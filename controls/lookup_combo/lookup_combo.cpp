/*
 * Keeps a key and the text shown for it in step with one row of a dataset. A key set by the
 * program, a row picked in the drop-down and typed text all become a row number, which choose()
 * turns into key and text; it alone writes editValue_. The drop-down is built on first use from
 * the current properties and deleted when they are replaced.
 */
#include "controls/lookup_combo/lookup_combo.h"

#include <QKeyEvent>

#include "controls/lookup_combo/lookup_popup.h"
#include "controls/lookup_combo/lookup_rows.h"
#include "platform/grid/data_grid.h"

TKxLookupComboBox::TKxLookupComboBox(QWidget* parent) : TKxCustomButtonEdit(parent) {
  SetKind(MainButton, bkDropDown);
  setAllowKeyEdit(false);
}

TKxLookupComboBox::~TKxLookupComboBox() { delete popup_; }

void TKxLookupComboBox::SetProperties(const TLookupComboProperties* properties) {
  if (properties == properties_) return;
  // The drop-down was built from the old properties, so it goes with them. The key is then looked
  // up in the new list; if that lacks it, the combo empties without calling OnChange.
  CloseUp();
  delete popup_;
  properties_ = properties;
  setAllowKeyEdit(properties && properties->DropDownListStyle == TLookupListStyle::lsEditList);
  SetEditValue(editValue_);
}

void TKxLookupComboBox::SetEditValue(const std::string& key) { choose(rowOfKey(key), false); }

int TKxLookupComboBox::rowOfKey(const std::string& key) const {
  if (!properties_ || !properties_->ListSource || (key.empty() && !properties_->NullViewListValue)) return -1;
  return FindLookupRow(*properties_->ListSource, properties_->KeyFieldNames, key, false);
}

void TKxLookupComboBox::DropDown() {
  if (!canDropDown() || DroppedDown()) return;
  if (!popup_) {
    popup_ = new TLookupPopup(*properties_, this);
    popup_->OnChoose = [this](int row, bool byTab) {
      // Choosing first clears the modified flag, so the focus changes that follow do not resolve
      // the text again.
      choose(row, true);
      CloseUp();
      if (byTab) focusNextChild();
    };
  }
  popup_->open(rowOfKey(editValue_));
}

bool TKxLookupComboBox::DroppedDown() const { return !popup_.isNull() && popup_->isVisible(); }

TLookupPopup* TKxLookupComboBox::popup() const { return popup_; }

void TKxLookupComboBox::CloseUp() {
  if (DroppedDown()) popup_->close();
}

void TKxLookupComboBox::ButtonClick() {
  if (DroppedDown()) CloseUp();
  else DropDown();
}

void TKxLookupComboBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
    DropDown();
    return;
  }
  // Resolved before the base class sees Enter, so that it finds the value settled.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isModified()) resolveTypedText();
  TKxCustomButtonEdit::keyPressEvent(event);
}

void TKxLookupComboBox::focusOutEvent(QFocusEvent* event) {
  // The drop-down takes the focus while it is open; that is no leaving.
  if (!DroppedDown() && isModified()) resolveTypedText();
  TKxCustomButtonEdit::focusOutEvent(event);
}

void TKxLookupComboBox::choose(int row, bool byUser) {
  std::string key, shown;
  if (row >= 0 && properties_ && properties_->ListSource) {
    const platform::DataSet& list = *properties_->ListSource;
    key = LookupRowText(list, row, properties_->KeyFieldNames);
    shown = LookupRowText(list, row, properties_->DisplayFieldName());
  }
  setText(QString::fromStdString(shown));
  setModified(false);
  // The key is stored before OnChange runs, so the handler reads the new one. Typing unknown text
  // over key 7 gives an empty key and a call; over an empty key it only clears the text.
  const bool changed = key != editValue_;
  editValue_ = key;
  if (byUser && changed && OnChange) OnChange();
}

void TKxLookupComboBox::resolveTypedText() {
  int row = -1;
  if (properties_ && properties_->ListSource) {
    const std::string typed = text().toStdString();
    const std::string field = properties_->ListFieldName(properties_->ListFieldIndex);
    row = FindLookupRow(*properties_->ListSource, field, typed, false);
  }
  choose(row, true);
}

bool TKxLookupComboBox::canDropDown() const {
  // DropDown relies on these pointer tests before it dereferences properties_.
  return isEnabled() && !isReadOnly() && properties_ && properties_->ListSource && properties_->ListSource->active();
}
