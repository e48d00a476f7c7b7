#pragma once
// The skinned combo box: a flat one-pixel frame on chosen sides, a flat drop
// button (or a picture of an image list), colours that follow the enabled,
// focused and hot states, a bound caption label, incremental search over the
// items in the list styles and completion from them in the drop-down style.
#include <QClipboard>
#include <QComboBox>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/edit_look.h"
#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/timer.h"
#include "platform/window/image_list.h"

// csDropDown has an edit part; the others are list styles, the owner-drawn
// ones painting their items themselves.
enum TComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TKxCustomComboBox : public QComboBox, public platform::ParentColorFollower {
  Q_OBJECT
  Q_PROPERTY(uint Color READ color WRITE setColor)
  Q_PROPERTY(uint DisabledColor READ disabledColor WRITE setDisabledColor)
  Q_PROPERTY(uint FocusColor READ focusColor WRITE setFocusColor)
  Q_PROPERTY(uint FlatButtonColor READ flatButtonColor WRITE setFlatButtonColor)
  Q_PROPERTY(uint FrameColor READ frameColor WRITE setFrameColor)
  Q_PROPERTY(uint FrameHotColor READ frameHotColor WRITE setFrameHotColor)
  Q_PROPERTY(bool FrameHotTrack READ frameHotTrack WRITE setFrameHotTrack)
  Q_PROPERTY(TSides FrameSides READ frameSides WRITE setFrameSides)
  Q_PROPERTY(bool ParentColor READ parentColor WRITE setParentColor)

 public:
  static constexpr int kSearchResetMs = 1500;

  explicit TKxCustomComboBox(QWidget* parent = nullptr);
  ~TKxCustomComboBox() override;

  TComboBoxStyle comboStyle() const { return style_; }
  void setComboStyle(TComboBoxStyle value);
  bool hasEditPart() const { return style_ == csDropDown; }
  platform::CanvasFont textFont() const { return font_; }
  void setTextFont(const platform::CanvasFont& font);
  void setItems(const std::vector<std::string>& items);
  std::string item(int index) const { return itemText(index).toStdString(); }
  // The selected item, −1 for none; setting it fires nothing.
  int itemIndex() const { return currentIndex(); }
  void setItemIndex(int index);
  std::string text() const { return currentText().toStdString(); }
  // In the drop-down style a text that begins an item completes to it, without events.
  void setText(const std::string& value);
  bool droppedDown() const { return droppedDown_; }

  // The bound label.
  std::string caption() const { return look_.caption(); }
  void setCaption(const std::string& value) { look_.setCaption(value); }
  TBoundLabel* boundLabel() const { return look_.label(); }
  void SetLabelPosition(TLabelPosition value);
  void setLabelSpacing(int value);

  bool allowEdit() const { return allowEdit_; }
  void setAllowEdit(bool value) { allowEdit_ = value; }
  bool autoComplete() const { return autoComplete_; }
  void setAutoComplete(bool value) { autoComplete_ = value; }
  bool autoDropDown() const { return autoDropDown_; }
  void setAutoDropDown(bool value) { autoDropDown_ = value; }
  bool beepOnInvalidKey() const { return beepOnInvalidKey_; }
  void setBeepOnInvalidKey(bool value) { beepOnInvalidKey_ = value; }
  bool keepSearchCase() const { return keepSearchCase_; }
  void setKeepSearchCase(bool value) { keepSearchCase_ = value; }
  bool tabOnEnter() const { return tabOnEnter_; }
  void setTabOnEnter(bool value) { tabOnEnter_ = value; }
  bool readOnly() const { return readOnly_; }
  virtual void setReadOnly(bool value);
  // In GBK bytes, as the system's edit counted; 0 for no limit.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int value) { maxLength_ = value; }
  int dropDownWidth() const { return dropDownWidth_; }
  virtual void setDropDownWidth(int value);
  platform::ImageList* images() const { return images_; }
  void setImages(platform::ImageList* images);
  int imageIndex() const { return imageIndex_; }
  void setImageIndex(int value);

  platform::TColor color() const { return look_.color(); }
  void setColor(platform::TColor value) { look_.setColor(value); }
  bool parentColor() const { return look_.parentColor(); }
  void setParentColor(bool on) { look_.setParentColor(on); }
  void parentColorChanged(platform::TColor value) override { look_.parentColorChanged(value); }
  platform::TColor disabledColor() const { return look_.disabledColor(); }
  virtual void setDisabledColor(platform::TColor value) { look_.setDisabledColor(value); }
  platform::TColor focusColor() const { return look_.focusColor(); }
  virtual void setFocusColor(platform::TColor value) { look_.setFocusColor(value); }
  platform::TColor flatButtonColor() const { return flatButtonColor_; }
  virtual void setFlatButtonColor(platform::TColor value);
  platform::TColor frameColor() const { return look_.frameColor(); }
  virtual void setFrameColor(platform::TColor value) { look_.setFrameColor(value); }
  platform::TColor frameHotColor() const { return look_.frameHotColor(); }
  virtual void setFrameHotColor(platform::TColor value) { look_.setFrameHotColor(value); }
  bool frameHotTrack() const { return look_.frameHotTrack(); }
  virtual void setFrameHotTrack(bool value) { look_.setFrameHotTrack(value); }
  TSides frameSides() const { return look_.frameSides(); }
  virtual void setFrameSides(TSides value) { look_.setFrameSides(value); }
  TKxFrameController* frameController() const { return look_.frameController(); }
  virtual void setFrameController(TKxFrameController* controller) { look_.setFrameController(controller); }
  // Focused or under the mouse.
  bool isHot() const { return focused_ || mouseOver_; }

  // The first item that begins with s, letter case ignored, or −1.
  virtual int FindItemPrefix(const QString& s) const;
  virtual int IndexOfItem(const std::string& text) const;
  const QString& searchText() const { return search_; }

  void showPopup() override;
  void hidePopup() override;

  std::function<void()> OnChange;
  std::function<void()> OnClick;
  // A typed character; the handler may change it, and 0 drops it.
  std::function<void(QChar& key)> OnKeyPress;
  std::function<void()> OnMatch;
  std::function<void()> OnNotInList;
  std::function<void()> OnDropDown;
  std::function<void()> OnCloseUp;
  std::function<void()> OnSelEndOk;
  std::function<void()> OnSelEndCancel;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  std::function<void(const QVariant& data)> OnDeleteItem;
  // Owner-drawn styles: paints one item; without it the item's text is drawn.
  std::function<void(platform::Canvas& canvas, int index, const platform::TRect& rect, bool selected)> OnDrawItem;
  // csOwnerDrawVariable: the height of one item.
  std::function<void(int index, int& height)> OnMeasureItem;

 protected:
  // The user's edit or selection, and a selection by click; they fire their events.
  virtual void Change();
  virtual void Click();
  virtual void UpdateColors() { look_.UpdateColors(); }
  virtual void SetHotState(bool isMouse, bool value);
  virtual void InvalidKeyBeep();
  // Selects the first item that begins with s and tells of the key, or beeps and answers false.
  virtual bool SelectBySearch(const QString& s, QChar key);
  virtual bool CompleteBySearch(const QString& s);
  virtual void DoDeleteItem(const QVariant& data);
  // Sets the text when it differs, with completion off for the while.
  virtual void SetTextQuiet(const QString& text);

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyStyle();
  platform::TRect buttonRect() const;
  void paintListText(platform::Canvas& canvas);
  void paintButton(platform::Canvas& canvas);
  // Typed text, one character or an input method's string; true when consumed.
  bool typeText(const QString& typed);
  bool searchInList(const QString& typed);
  bool completeTyped(const QString& typed);
  // Backspace and Delete with completion; Delete answers true when it is refused.
  void completeBackspace();
  bool completeDelete();
  // The text at the caret, as much of it as MaxLength leaves room for.
  void pasteWithinMaxLength(const QString& clipboardText);
  // Paste (from that clipboard) or cut, by key, menu or middle button: refused
  // without AllowEdit, completed after.
  void pasteOrCut(bool paste, QClipboard::Mode from);
  void showEditMenu(const QPoint& where);
  // The drop-down style refuses a typed key that would pass MaxLength.
  bool overMaxLength(const QString& typed) const;
  void selectQuietly(int index);
  void clearSearch();
  bool complete(const QString& s, bool withEvents);

  EditLook look_{*this, TBoundLabel::LeftPlacement::Centred};
  TComboBoxStyle style_ = csDropDown;
  platform::CanvasFont font_;
  std::unique_ptr<platform::Timer> searchTimer_;
  QString search_;
  bool allowEdit_ = true, autoComplete_ = true, autoDropDown_ = false, beepOnInvalidKey_ = true,
       keepSearchCase_ = false, tabOnEnter_ = false, readOnly_ = false;
  int maxLength_ = 0, dropDownWidth_ = 0;
  platform::TColor flatButtonColor_ = platform::clWindow;
  platform::ImageList* images_ = nullptr;
  int imagesFreeLink_ = 0, imageIndex_ = -1;
  bool focused_ = false, mouseOver_ = false, droppedDown_ = false, updating_ = false, accepted_ = false;
};
