/*
 * A flat combo box built on QComboBox that paints its own face and handles its own typing,
 * completion and list search. Keys and input-method text go through typeText, which leads to
 * searchInList for the list styles or completeTyped for the styles with an edit part. Both look up
 * items with FindItemPrefix and share search_, the text typed so far without any suggested tail,
 * so each path that edits the text must bring search_ up to date. Selections made in code are
 * silent under updating_, and callers then run Click and Change themselves where the user caused
 * the change. The event filter covers what the open list and the inner edit receive directly.
 */
#include "controls/custom_combo_box.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>

#include "controls/combo_item_delegate.h"
#include "controls/frame_drawing.h"
#include "platform/core/gbk.h"
#include "platform/gui/beep.h"
#include "platform/gui/edit_menu_command.h"
#include "platform/gui/image_list_drawing.h"
#include "platform/gui/system_facts.h"

using platform::Canvas;
using platform::TRect;

namespace {

// The edit part stands inside the frame ring, left of the drop button, and the
// button is where the control paints it.
QRect buttonArea(const QRect& r) {
  // Only the size of r is used, so the result is relative to the control's corner. With a 17-pixel
  // scroll bar and a 145 by 21 control the button is 17 by 17 at 126, 2, two pixels from the
  // right, top and bottom edges.
  const int bar = platform::verticalScrollBarWidth();
  return QRect(r.width() - bar - 2, 2, bar, r.height() - 4);
}

QRect editArea(const QRect& r) {
  // With the same 145 by 21 control and 17-pixel bar the width is 145 - 17 - 2 - 3 - 1 = 122,
  // covering columns 3 to 124. Column 125 stays free before the button at 126. Change this
  // together with buttonArea, or the two overlap.
  const int bar = platform::verticalScrollBarWidth();
  return QRect(3, 3, r.width() - bar - 2 - 3 - 1, r.height() - 6);
}

class KxComboStyle : public QProxyStyle {
 public:
  // A plain list of DropDownCount rows under the control, not a menu over it.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control != CC_ComboBox || (part != SC_ComboBoxEditField && part != SC_ComboBoxArrow))
      return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect r = option->rect;
    // Both areas are computed for left-to-right layout; visualRect mirrors them when the layout
    // runs right to left.
    return visualRect(option->direction, r, part == SC_ComboBoxArrow ? buttonArea(r) : editArea(r));
  }
};

QStyle* kxComboStyle() {
  // One style serves all the combo boxes and lives as long as the program, because setStyle does
  // not take ownership of it.
  static QStyle* style = new KxComboStyle;
  return style;
}

bool isPrintable(const QKeyEvent& event) {
  const QString text = event.text();
  // Backspace (8), Enter (13) and Delete (127) can carry text too, so having text is not enough.
  // Ctrl and Alt combinations are left to the shortcut handling.
  return !text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127 &&
         !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Removes the last whole character (a surrogate pair counts as one).
void chopCharacter(QString& s) {
  if (s.isEmpty()) return;
  s.chop(s.size() >= 2 && s.at(s.size() - 1).isLowSurrogate() && s.at(s.size() - 2).isHighSurrogate() ? 2 : 1);
}

}  // namespace

TKxCustomComboBox::TKxCustomComboBox(QWidget* parent)
    : QComboBox(parent), searchTimer_(platform::createTimer()) {
  setStyle(kxComboStyle());
  setFont(font_.toQFont());
  setMaxVisibleItems(8);
  searchTimer_->setInterval(kSearchResetMs);
  searchTimer_->setOnTimeout([this] { clearSearch(); });
  // QComboBox emits activated for a choice by the user, even of the item already current, and not
  // for setCurrentIndex. Selections made in code therefore have to call Click and Change
  // explicitly.
  connect(this, &QComboBox::activated, this, [this] {
    if (updating_) return;
    Click();
    Change();
  });
  // The signal comes before the rows go, while itemData can still read what OnDeleteItem is to be
  // handed.
  connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
    for (int row = first; row <= last; ++row) DoDeleteItem(itemData(row));
  });
  view()->installEventFilter(this);
  applyStyle();
  resize(145, 21);
}

TKxCustomComboBox::~TKxCustomComboBox() {
  if (images_) images_->removeFreeLink(imagesFreeLink_);
}

void TKxCustomComboBox::setComboStyle(TComboBoxStyle value) {
  if (value == style_) return;
  style_ = value;
  applyStyle();
}

void TKxCustomComboBox::applyStyle() {
  // Switching editing on creates the inner edit and switching it off destroys it, so the settings,
  // filter and connection below belong to the edit and have to be made here, not once in the
  // constructor.
  setEditable(hasEditPart());
  if (QLineEdit* edit = lineEdit()) {
    setInsertPolicy(QComboBox::NoInsert);
    // Completion is this control's own.
    setCompleter(nullptr);
    edit->setReadOnly(readOnly_);
    // No text arrives by dragging, as in the system's combo box: every way in keeps MaxLength.
    edit->setAcceptDrops(false);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this] {
      if (!updating_) Change();
    });
  }
  const bool ownerDrawn = style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable;
  setItemDelegate(ownerDrawn ? static_cast<QAbstractItemDelegate*>(new ComboItemDelegate(*this))
                             : new QStyledItemDelegate(this));
  update();
}

void TKxCustomComboBox::setTextFont(const platform::CanvasFont& font) {
  font_ = font;
  setFont(font.toQFont());
}

void TKxCustomComboBox::setItems(const std::vector<std::string>& items) {
  updating_ = true;
  // Clearing still reports each old row to OnDeleteItem, since that handler does not look at
  // updating_.
  clear();
  for (const std::string& item : items) addItem(QString::fromStdString(item));
  // QComboBox makes the first item current when items are added to an empty list; this takes that
  // selection back.
  setCurrentIndex(-1);
  updating_ = false;
}

void TKxCustomComboBox::setItemIndex(int index) { selectQuietly(index); }

// Selects without Click or Change. An index of -1 clears the selection and, with an edit part, its
// text. While the list is open its highlight is moved as well, since the view keeps a current row
// of its own.
void TKxCustomComboBox::selectQuietly(int index) {
  updating_ = true;
  setCurrentIndex(index);
  if (droppedDown_ && index >= 0) view()->setCurrentIndex(model()->index(index, 0));
  updating_ = false;
  update();
}

void TKxCustomComboBox::setText(const std::string& value) {
  const QString text = QString::fromStdString(value);
  if (!hasEditPart()) {
    // MatchFixedString compares whole items without regard to case. A text that is not in the list
    // gives -1 and so clears the selection.
    selectQuietly(findText(text, Qt::MatchFixedString));
    return;
  }
  SetTextQuiet(text);
  // Completes without events: the program set this text, the user did not type it.
  if (autoComplete_ && !droppedDown_ && !text.isEmpty()) complete(text, false);
}

void TKxCustomComboBox::SetTextQuiet(const QString& text) {
  // An equal text is left alone, which also keeps the caret and selection that setText would
  // reset.
  if (!lineEdit() || lineEdit()->text() == text) return;
  updating_ = true;
  lineEdit()->setText(text);
  updating_ = false;
}

void TKxCustomComboBox::SetLabelPosition(TLabelPosition value) {
  if (TBoundLabel* label = look_.label()) look_.placeLabel(value, label->spacing());
}

void TKxCustomComboBox::setLabelSpacing(int value) {
  if (TBoundLabel* label = look_.label()) look_.placeLabel(label->position(), value);
}

void TKxCustomComboBox::setReadOnly(bool value) {
  readOnly_ = value;
  if (lineEdit()) lineEdit()->setReadOnly(value);
  update();
}

void TKxCustomComboBox::setDropDownWidth(int value) { dropDownWidth_ = value; }

void TKxCustomComboBox::setImages(platform::ImageList* images) {
  if (images == images_) return;
  // The link to the old list must go before images_ is replaced, as imagesFreeLink_ holds only
  // one. When a link runs, images_ becomes null and the button falls back to its arrow.
  if (images_) images_->removeFreeLink(imagesFreeLink_);
  images_ = images;
  if (images_) imagesFreeLink_ = images_->addFreeLink([this] {
    images_ = nullptr;
    update();
  });
  update();
}

void TKxCustomComboBox::setImageIndex(int value) {
  imageIndex_ = value;
  update();
}

void TKxCustomComboBox::setFlatButtonColor(platform::TColor value) {
  if (value == flatButtonColor_) return;
  flatButtonColor_ = value;
  update();
}

int TKxCustomComboBox::FindItemPrefix(const QString& s) const {
  // The first match in list order wins, without regard to case. An empty prefix matches the first
  // item, which is how erasing the whole search leads back to the top.
  for (int i = 0; i < count(); ++i)
    if (itemText(i).startsWith(s, Qt::CaseInsensitive)) return i;
  return -1;
}

int TKxCustomComboBox::IndexOfItem(const std::string& text) const {
  return findText(QString::fromStdString(text), Qt::MatchFixedString);
}

void TKxCustomComboBox::Change() {
  if (OnChange) OnChange();
}

void TKxCustomComboBox::Click() {
  if (OnClick) OnClick();
}

void TKxCustomComboBox::DoDeleteItem(const QVariant& data) {
  if (OnDeleteItem) OnDeleteItem(data);
}

void TKxCustomComboBox::InvalidKeyBeep() {
  if (beepOnInvalidKey_) platform::beep();
}

// Mouse and focus are kept as separate flags, so the mouse leaving does not undo the focused
// state, nor the other way round.
void TKxCustomComboBox::SetHotState(bool isMouse, bool value) {
  (isMouse ? mouseOver_ : focused_) = value;
  if (isMouse) look_.setMouseOver(value);
  else look_.setFocused(value);
  update();
}

void TKxCustomComboBox::clearSearch() {
  search_.clear();
  searchTimer_->stop();
}

// ---- incremental search in the list styles

bool TKxCustomComboBox::SelectBySearch(const QString& s, QChar key) {
  // On a hit the item is selected first, so Click, Change and OnKeyPress, in that order, already
  // see it. On a miss the selection stays and none of the three run.
  const int index = FindItemPrefix(s);
  if (index < 0) {
    InvalidKeyBeep();
    return false;
  }
  selectQuietly(index);
  Click();
  Change();
  if (OnKeyPress) OnKeyPress(key);
  return true;
}

// A character that starts no item stays in the search too: what follows it
// finds nothing until the search is emptied.
bool TKxCustomComboBox::searchInList(const QString& typed) {
  search_ += typed;
  // Restarting gives each character the full kSearchResetMs before the search is emptied. The text
  // must not be empty, because back() reads its last character.
  searchTimer_->stop();
  searchTimer_->start();
  SelectBySearch(search_, typed.back());
  return true;
}

// ---- completion in the drop-down style

bool TKxCustomComboBox::complete(const QString& s, bool withEvents) {
  const int index = FindItemPrefix(s);
  if (index < 0) return false;
  const QString item = itemText(index);
  // For s "ab" and item "Abcd", keeping the case shows "abcd" and leaves the current index alone;
  // otherwise the item becomes current and its own spelling "Abcd" is shown.
  if (keepSearchCase_) {
    SetTextQuiet(s + item.mid(s.size()));
  } else {
    updating_ = true;
    setCurrentIndex(index);
    updating_ = false;
  }
  if (withEvents) {
    Click();
    Change();
  }
  // The caret stays after what was typed, the rest of the item selected.
  lineEdit()->setCursorPosition(item.size());
  // With "ab" typed and "abcd" shown, the caret goes to 4 and then selects two characters back to
  // 2, so "cd" is selected and the next character replaces it.
  lineEdit()->cursorBackward(true, static_cast<int>(item.size() - s.size()));
  if (withEvents && OnMatch) OnMatch();
  return true;
}

bool TKxCustomComboBox::CompleteBySearch(const QString& s) { return complete(s, true); }

// Returns true when the text has been dealt with, and false when QComboBox still has to insert it.
bool TKxCustomComboBox::completeTyped(const QString& typed) {
  QLineEdit* edit = lineEdit();
  const QString before = search_;
  int at = edit->cursorPosition();
  QString s = search_;
  if (edit->hasSelectedText()) {
    at = edit->selectionStart();
    // A selected tail lies beyond search_: with "ab" typed and "cd" suggested, at is 2 and nothing
    // is removed, so typing "c" gives "abc". If all of "abcd" is selected, at is 0, search_ is
    // emptied and the new character starts afresh.
    if (at < s.size()) s.remove(at, edit->selectedText().size());
  }
  at = std::min<int>(at, static_cast<int>(s.size()));
  s.insert(at, typed);
  search_ = s;
  if (CompleteBySearch(s)) return true;
  // The failed attempt is taken back, so without AllowEdit the next key continues from the last
  // text that matched.
  search_ = before;
  if (!allowEdit_) {
    InvalidKeyBeep();
    return true;
  }
  // Typed as it stands, over the text the user had typed so far.
  SetTextQuiet(before);
  edit->setCursorPosition(std::min<int>(at, static_cast<int>(before.size())));
  return false;
}

void TKxCustomComboBox::completeBackspace() {
  QLineEdit* edit = lineEdit();
  if (search_.isEmpty()) return InvalidKeyBeep();
  if (edit->hasSelectedText() && allowEdit_) {
    // The suggested tail goes and what is left stays, not completed again.
    const int start = edit->selectionStart();
    QString text = edit->text();
    text.remove(start, edit->selectedText().size());
    SetTextQuiet(text);
    edit->setCursorPosition(start);
    search_ = text;
    return Change();
  }
  const int caret = edit->cursorPosition();
  // At the end of the typed text the last character goes, otherwise the one before the caret.
  // Without AllowEdit, "abc" with "d" suggested has its caret at 3, becomes "ab" and is completed
  // to "abcd" again, now with "cd" selected.
  if (caret >= edit->text().size() || caret >= search_.size()) chopCharacter(search_);
  else if (caret > 0) search_.remove(caret - 1, 1);
  Change();
  if (search_.isEmpty()) {
    // With nothing left the item is deselected too. Completing would not do, as an empty prefix
    // matches the first item.
    selectQuietly(-1);
    SetTextQuiet(QString());
    Click();
    return Change();
  }
  if (CompleteBySearch(search_)) return;
  SetTextQuiet(search_);
  edit->setCursorPosition(static_cast<int>(search_.size()));
}

bool TKxCustomComboBox::completeDelete() {
  QLineEdit* edit = lineEdit();
  // Returns true to swallow the key. Without AllowEdit only the whole text may be deleted, since a
  // partial deletion could leave text that starts no item.
  if (!allowEdit_ && !(edit->hasSelectedText() && edit->selectedText() == edit->text())) return true;
  return false;
}

void TKxCustomComboBox::pasteWithinMaxLength(const QString& clipboardText) {
  QLineEdit* edit = lineEdit();
  std::string pasted = clipboardText.toStdString();
  if (maxLength_ > 0) {
    QString kept = edit->text();
    // The insert replaces the selection, so selected text does not count against the limit.
    if (edit->hasSelectedText()) kept.remove(edit->selectionStart(), edit->selectedText().size());
    const size_t used = platform::gbkWidth(kept.toStdString()), limit = static_cast<size_t>(maxLength_);
    // The limit is in gbkWidth units, not characters. With MaxLength 10 and a kept width of 4, six
    // units may come in; a kept width of 12 gives 0, where the unsigned subtraction would wrap to
    // a huge number.
    pasted = platform::gbkCut(pasted, used < limit ? limit - used : 0);
  }
  edit->insert(QString::fromStdString(pasted));
}

void TKxCustomComboBox::pasteOrCut(bool paste, QClipboard::Mode from) {
  // When only list items may be entered, paste and cut are refused altogether.
  if (autoComplete_ && !allowEdit_) return;
  if (paste) pasteWithinMaxLength(QGuiApplication::clipboard()->text(from));
  else lineEdit()->cut();
  if (!autoComplete_) return;
  // The whole new text becomes the search, and is then completed as if it had been typed.
  search_ = lineEdit()->text();
  CompleteBySearch(search_);
}

// The edit's own menu, with its paste and cut going the way the keys' go.
void TKxCustomComboBox::showEditMenu(const QPoint& where) {
  QMenu* menu = lineEdit()->createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    const platform::EditMenuCommand command = platform::editMenuCommand(*action);
    const bool paste = command == platform::EditMenuCommand::Paste;
    if (!paste && command != platform::EditMenuCommand::Cut) continue;
    // Without this the edit's own slot would run as well, and a paste would go in twice, once past
    // MaxLength.
    action->disconnect(lineEdit());
    if (autoComplete_ && !allowEdit_) action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, paste] { pasteOrCut(paste, QClipboard::Clipboard); });
  }
  // popup returns at once, so the menu has to delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(where);
}

bool TKxCustomComboBox::overMaxLength(const QString& typed) const {
  // A MaxLength of 0 or less means no limit. Selected text, a suggested tail included, is about to
  // be replaced, so the check is left out then.
  if (maxLength_ <= 0 || !lineEdit() || lineEdit()->hasSelectedText()) return false;
  return platform::gbkWidth((lineEdit()->text() + typed).toStdString()) > static_cast<size_t>(maxLength_);
}

bool TKxCustomComboBox::typeText(const QString& typed) {
  // The result has the same meaning as in completeTyped: true means handled, false leaves the
  // insertion to QComboBox.
  if (!hasEditPart()) return searchInList(typed);
  if (overMaxLength(typed)) {
    platform::beep();
    return true;
  }
  if (!autoComplete_) return false;
  return completeTyped(typed);
}

// ---- keys, wheel and mouse

void TKxCustomComboBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool printable = isPrintable(*event);
  if (readOnly_) {
    if (!hasEditPart()) {
      if (printable) searchInList(event->text());
      return event->accept();
    }
    const bool alt = event->modifiers() & Qt::AltModifier;
    // In a read-only edit what passes is mainly Copy and keys without text, such as Left, Right,
    // Home and End. Keys that would open the list or change the item are swallowed.
    const bool dropped = key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up ||
                         key == Qt::Key_Down || key == Qt::Key_F4 || (alt && key != Qt::Key_F4) ||
                         (!event->text().isEmpty() && !event->matches(QKeySequence::Copy));
    if (dropped) return event->accept();
    return QComboBox::keyPressEvent(event);
  }
  // The list opens before the character is handled, so a search below also moves the highlight in
  // it. Backspace, Escape and Tab carry text as well and are therefore excluded by name.
  if (autoDropDown_) {
    if (key == Qt::Key_Tab && droppedDown_) hidePopup();
    else if (!droppedDown_ && key != Qt::Key_Backspace && key != Qt::Key_Escape && key != Qt::Key_Tab &&
             !event->text().isEmpty())
      showPopup();
  }
  // While the list is open Enter keeps its usual job of taking the highlighted item.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && tabOnEnter_ && !droppedDown_) {
    event->accept();
    focusNextChild();
    return;
  }
  if (printable) {
    QChar typed = event->text().at(0);
    // The list styles tell the key press only once the search found an item.
    if (hasEditPart() && OnKeyPress) OnKeyPress(typed);
    if (typed.unicode() < 32) return event->accept();
    if (typeText(QString(typed))) return event->accept();
    QComboBox::keyPressEvent(event);
    // QComboBox has inserted the character itself, so search_ is read back from the edit.
    if (hasEditPart()) search_ = lineEdit()->text();
    return;
  }
  if (!hasEditPart()) {
    switch (key) {
      case Qt::Key_Escape:
        clearSearch();
        // An open list is just closed. With a closed one Escape goes to the first item and reports
        // it like a choice by the user.
        if (droppedDown_) return QComboBox::keyPressEvent(event);
        selectQuietly(0);
        Click();
        Change();
        return event->accept();
      case Qt::Key_Backspace:
        if (search_.isEmpty()) InvalidKeyBeep();
        chopCharacter(search_);
        SelectBySearch(search_, QChar(8));
        searchTimer_->stop();
        searchTimer_->start();
        return event->accept();
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Home:
      case Qt::Key_End:
        // Moving by key ends the search, so the next character starts a new one from the item
        // reached.
        clearSearch();
        break;
      default:
        break;
    }
    return QComboBox::keyPressEvent(event);
  }
  if (autoComplete_) {
    switch (key) {
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Left:
      case Qt::Key_Right:
        QComboBox::keyPressEvent(event);
        // Moving the caret accepts the suggestion: with "ab" typed and "abcd" shown, search_
        // becomes "abcd".
        search_ = lineEdit()->text();
        return;
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Up:
      case Qt::Key_Down:
        search_.clear();
        break;
      case Qt::Key_Backspace:
        completeBackspace();
        return event->accept();
      case Qt::Key_Delete:
        if (completeDelete()) return event->accept();
        QComboBox::keyPressEvent(event);
        search_ = lineEdit()->text();
        return;
      case Qt::Key_Escape:
        if (droppedDown_) break;
        selectQuietly(-1);
        search_.clear();
        Click();
        Change();
        return event->accept();
      default:
        break;
    }
  }
  // Both shortcuts are caught here even without completion, so that a paste is cut to MaxLength.
  if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
    event->accept();
    pasteOrCut(event->matches(QKeySequence::Paste), QClipboard::Clipboard);
    return;
  }
  QComboBox::keyPressEvent(event);
}

void TKxCustomComboBox::inputMethodEvent(QInputMethodEvent* event) {
  // Committed text takes the same way as typed text, possibly several characters at once. Text
  // still being composed has no commit string and goes straight to QComboBox.
  const QString committed = event->commitString();
  if (!committed.isEmpty()) {
    if (readOnly_) {
      if (!hasEditPart()) searchInList(committed);
      return event->accept();
    }
    if (typeText(committed)) return event->accept();
  }
  QComboBox::inputMethodEvent(event);
  if (hasEditPart() && !committed.isEmpty()) search_ = lineEdit()->text();
}

void TKxCustomComboBox::wheelEvent(QWheelEvent* event) {
  // Accepted in all cases, so a scrolling parent does not move when the list is at its end or the
  // control is read-only.
  event->accept();
  const int delta = event->angleDelta().y();
  // An open list has the mouse and scrolls by itself.
  if (readOnly_ || delta == 0) return;
  const int index = currentIndex();
  // One item per event, whatever the size of delta. From no selection (-1) a turn down goes to
  // item 0; with five items, a turn down from 4 gives 5 and stops at the check below.
  int next = delta > 0 ? index - 1 : index + 1;
  if (delta > 0 && index <= 0) {
    // Before the first item (or with none) stays on the first, silently.
    if (index != 0 && count() > 0) selectQuietly(0);
    return;
  }
  // Past the last item stays on the last.
  if (next >= count()) return;
  selectQuietly(next);
  Click();
  Change();
}

void TKxCustomComboBox::mousePressEvent(QMouseEvent* event) {
  if (readOnly_) return event->accept();
  QComboBox::mousePressEvent(event);
}

void TKxCustomComboBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (readOnly_) return event->accept();
  QComboBox::mouseDoubleClickEvent(event);
}

bool TKxCustomComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress) {
    // The list has the keyboard while open; typing still searches, as the control kept it.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (OnSelEndOk) OnSelEndOk();
    } else if (key->key() == Qt::Key_Escape) {
      if (OnSelEndCancel) OnSelEndCancel();
    } else if (isPrintable(*key) && !hasEditPart()) {
      searchInList(key->text());
      return true;
    }
    // Enter and Escape are only reported here; the list still gets them and closes itself.
    return false;
  }
  if (lineEdit() && watched == lineEdit()) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
      if (readOnly_) return true;
      // A click may put the caret anywhere, so the text shown, suggestion included, counts as
      // typed from now on.
      search_ = lineEdit()->text();
    } else if (type == QEvent::ContextMenu) {
      showEditMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    } else if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection()) {
      // The X11 selection pasted by the middle button.
      if (!readOnly_) pasteOrCut(true, QClipboard::Selection);
      // Swallowed even when read-only, so the edit's own middle-button paste, which knows nothing
      // of MaxLength, does not run.
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

void TKxCustomComboBox::showPopup() {
  if (readOnly_) return;
  // Runs before the list is shown, so items a handler adds now appear in it.
  if (OnDropDown) OnDropDown();
  droppedDown_ = true;
  QComboBox::showPopup();
  // QComboBox sizes the list while showing it, so the width can only be set afterwards. Zero or
  // less keeps its own width.
  if (dropDownWidth_ > 0) {
    QWidget* popup = view()->window();
    popup->resize(dropDownWidth_, popup->height());
  }
  update();
}

void TKxCustomComboBox::hidePopup() {
  QComboBox::hidePopup();
  droppedDown_ = false;
  if (OnCloseUp) OnCloseUp();
  update();
}

void TKxCustomComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  SetHotState(false, true);
}

void TKxCustomComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // Focus passing to a popup, such as the control's own list, is not leaving: the search and the
  // focused look stay, and OnNotInList is not asked.
  if (event->reason() == Qt::PopupFocusReason) return;
  clearSearch();
  SetHotState(false, false);
  const QString typed = currentText();
  if (hasEditPart() && !typed.isEmpty() && findText(typed, Qt::MatchFixedString) < 0 && OnNotInList) OnNotInList();
}

void TKxCustomComboBox::enterEvent(QEnterEvent* event) {
  QComboBox::enterEvent(event);
  SetHotState(true, true);
  if (OnMouseEnter) OnMouseEnter();
}

void TKxCustomComboBox::leaveEvent(QEvent* event) {
  QComboBox::leaveEvent(event);
  SetHotState(true, false);
  if (OnMouseLeave) OnMouseLeave();
}

void TKxCustomComboBox::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) UpdateColors();
  else if (event->type() == QEvent::ParentChange) look_.parentChanged();
}

// ---- painting

TRect TKxCustomComboBox::buttonRect() const {
  // Taken from the same buttonArea as the style's arrow part, so the painted button and the one
  // that reacts to the mouse coincide.
  return TRect::fromQRect(QStyle::visualRect(layoutDirection(), rect(), buttonArea(rect())));
}

void TKxCustomComboBox::paintEvent(QPaintEvent*) {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    Canvas canvas(image);
    canvas.font() = font_;
    canvas.fillRect({0, 0, width(), height()}, color());
    // With an edit part the inner QLineEdit draws the text itself.
    if (!hasEditPart()) paintListText(canvas);
    paintButton(canvas);
  }
  // The painter is a temporary that ends with this statement, so it is no longer active on the
  // widget when paintFrame draws over the image.
  QPainter(this).drawImage(0, 0, image);
  look_.paintFrame();
}

void TKxCustomComboBox::paintListText(Canvas& canvas) {
  TRect rect = TRect::fromQRect(QStyle::visualRect(layoutDirection(), this->rect(), editArea(this->rect())));
  // While the list is open the highlight is shown there, so the control itself goes back to plain
  // colours.
  if (focused_ && !droppedDown_) {
    canvas.fillRect(rect, platform::clHighlight);
    canvas.font().color = platform::clHighlightText;
  } else if (!isEnabled()) {
    canvas.font().color = platform::clGrayText;
  }
  canvas.brush().style = platform::BrushStyle::Clear;
  rect.left += 1;
  canvas.drawText(rect, currentText().toStdString(), platform::dtSingleLine | platform::dtVCenter | platform::dtNoPrefix);
}

void TKxCustomComboBox::paintButton(Canvas& canvas) {
  const TRect button = buttonRect();
  if (readOnly_) {
    canvas.fillRect(button, color());
    return;
  }
  const bool hot = isHot();
  canvas.fillRect(button, hot ? flatButtonColor_ : color());
  const bool pressed = hot && droppedDown_;
  // An index outside the image list, such as -1, falls through to the arrow.
  if (images_ && imageIndex_ >= 0 && imageIndex_ < images_->count()) {
    const int shift = pressed ? 1 : 0;
    // The image is centred by height: in a button 17 high an image 11 high starts 3 pixels down.
    // The pressed look moves it one pixel right and down.
    platform::drawListImage(canvas, *images_, button.left + 1 + shift,
                            button.top + (button.height() - images_->height()) / 2 + shift, imageIndex_, isEnabled());
    return;
  }
  DrawDropArrow(canvas, button, 0, pressed, isEnabled());
}
