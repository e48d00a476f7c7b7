#pragma once
// An edit with one or two glyph buttons inside its right edge, a keyboard
// shortcut per button (F4 for the main one) and a mode that refuses typing.
#include <QImage>
#include <functional>
#include <string>

#include "controls/button_edit_glyphs.h"
#include "controls/button_pair.h"
#include "controls/kx_edit.h"
#include "platform/gui/virtual_keys.h"

class TKxCustomButtonEdit : public TKxCustomEdit {
  Q_OBJECT
  Q_PROPERTY(uint FlatButtonColor READ flatButtonColor WRITE setFlatButtonColor)

 public:
  // Index of the indexed button properties.
  enum ButtonIndex { AltButton = 1, MainButton = 2 };

  explicit TKxCustomButtonEdit(QWidget* parent = nullptr);

  TKxButtonPair* buttonPair() const { return pair_; }
  TKxControlButton* GetButton(int index) const;

  bool allowKeyEdit() const { return allowKeyEdit_; }
  void setAllowKeyEdit(bool value);
  platform::TColor flatButtonColor() const { return flatButtonColor_; }
  void setFlatButtonColor(platform::TColor value) { flatButtonColor_ = value; }

  TButtonKind GetKind(int index) const { return index == AltButton ? altKind_ : mainKind_; }
  // A kind other than bkCustom brings its own glyph.
  void SetKind(int index, TButtonKind kind);
  // Makes the button's kind bkCustom.
  void SetGlyph(int index, const QImage& glyph);
  int GetNumGlyphs(int index) const { return GetButton(index)->numGlyphs(); }
  void SetNumGlyphs(int index, int value) { GetButton(index)->setNumGlyphs(value); }
  std::string GetHint(int index) const { return GetButton(index)->toolTip().toStdString(); }
  void SetHint(int index, const std::string& value) { GetButton(index)->setToolTip(QString::fromStdString(value)); }
  platform::TShortCut GetShortCut(int index) const { return index == AltButton ? altShortCut_ : mainShortCut_; }
  void SetShortCut(int index, platform::TShortCut value);
  bool GetVisible(int index) const { return !GetButton(index)->isHidden(); }
  void SetVisible(int index, bool value);
  int GetWidth(int index) const { return GetButton(index)->width(); }
  void SetWidth(int index, int value);

  void SetAlignment(platform::TAlignment value) override;
  void setColor(platform::TColor value) override;
  void setFrameColor(platform::TColor value) override;

  // Grows a control too low for its font, then puts the buttons at the right edge.
  virtual void LayoutButtons();

  std::string Value;
  std::function<void()> OnButtonClick;
  std::function<void()> OnAltBtnClick;

 protected:
  void SetEditMargins() override;
  void UpdateFrameState(int kind, bool value) override;
  virtual void ButtonClick();
  virtual void AltBtnClick();

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The shown, enabled button the shortcut belongs to (the main one first), or 0.
  int buttonForShortCut(platform::TShortCut shortCut) const;
  // A shortcut of a shown, enabled button clicks it; true when one did.
  bool clickByShortCut(platform::TShortCut shortCut);
  void refuse(QEvent* event);

  TKxButtonPair* pair_;
  bool allowKeyEdit_ = true;
  platform::TColor flatButtonColor_;
  TButtonKind mainKind_ = bkLookup, altKind_ = bkLookup;
  platform::TShortCut mainShortCut_ = platform::VK_F4, altShortCut_ = 0;
  bool layingOut_ = false;
};

class TKxButtonEdit : public TKxCustomButtonEdit {
  Q_OBJECT
 public:
  using TKxCustomButtonEdit::TKxCustomButtonEdit;
};
