#pragma once
// The base of the library's windows: its caption comes from Bank.ini
// [LabelCaption] under the window's name, its red tab sets' tabs from the
// sections named after them, and its frame is a fixed dialog's when asked.
// The windows put their controls on PanMore.
#include <string>

#include "platform/gui/custom_panel.h"
#include "platform/gui/form.h"

class QLabel;

namespace cashgate {

class TfrmNoneForm : public platform::Form {
  Q_OBJECT

 public:
  // name: the window's component name, which keys its caption in Bank.ini.
  // Without an owner the window belongs to the caller's window.
  TfrmNoneForm(QWidget* owner, bool dialog, const std::string& name, const std::string& designCaption = "资金划转");

  platform::CustomPanel* PanBack() const { return panBack_; }
  platform::CustomPanel* PanMore() const { return panMore_; }
  platform::CustomPanel* PanStatu() const { return panStatu_; }
  bool isDialogFrame() const { return dialog_; }

  // A dialog frame keeps the size it is given; the user cannot change it.
  void setClientSize(int width, int height);

  // The library's message box; without an icon in the MB_ flags it shows the
  // information icon. The button pressed (IDYES, IDNO, ...).
  int ShowMessageBox(const std::string& text, int flags, const std::string& caption);

 protected:
  // The create step every window runs once its controls exist: the caption
  // from Bank.ini, then the tab sets.
  void FormCreate();
  // Every red tab set of the window takes the values of the Bank.ini section
  // named after it as its tabs; without the section it has none.
  virtual void LoadTabSets();

  void resizeEvent(QResizeEvent* event) override;

 private:
  bool dialog_;
  platform::CustomPanel* panBack_;
  platform::CustomPanel* panMore_;
  platform::CustomPanel* panStatu_;
  QWidget* lblBottom_;
  QWidget* lblRight_;
};

}  // namespace cashgate
