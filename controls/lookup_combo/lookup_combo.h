#pragma once
// A combo whose value is the key of a row of a dataset: the edit shows the
// row's display field, and its drop-down lists the rows in columns (F4,
// Alt+Down or the button). Its settings come from a TLookupComboProperties,
// which may serve several combos.
#include <QPointer>
#include <functional>
#include <string>

#include "controls/button_edit.h"
#include "controls/lookup_combo/lookup_properties.h"

class TLookupPopup;

class TKxLookupComboBox : public TKxCustomButtonEdit {
  Q_OBJECT
 public:
  explicit TKxLookupComboBox(QWidget* parent = nullptr);
  ~TKxLookupComboBox() override;

  // The settings must outlive their use here; nullptr leaves the combo empty.
  void SetProperties(const TLookupComboProperties* properties);
  const TLookupComboProperties* Properties() const { return properties_; }

  // The key of the chosen row; empty when none is chosen.
  const std::string& EditValue() const { return editValue_; }
  // Chooses the row of the key, or none when the list lacks it.
  void SetEditValue(const std::string& key);

  void DropDown();
  void CloseUp();
  bool DroppedDown() const;
  TLookupPopup* popup() const;

  // The user chose another row, or typed what no row holds.
  std::function<void()> OnChange;

 protected:
  void ButtonClick() override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Chooses the visible row (or none for -1) and tells OnChange when the key changed.
  void choose(int row, bool byUser);
  // Resolves typed text to the row whose search field shows it.
  void resolveTypedText();
  bool canDropDown() const;
  // The visible row of the key; -1 when none holds it, and for an empty key
  // unless NullViewListValue lets the list show one.
  int rowOfKey(const std::string& key) const;

  const TLookupComboProperties* properties_ = nullptr;
  std::string editValue_;
  QPointer<TLookupPopup> popup_;
};
