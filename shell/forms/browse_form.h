#pragma once
// The browse window: a module form that shows, for one modal run, a page
// class that a module registered with the host by name.
#include <QPointer>
#include <string>

#include "shell/forms/module_form_base.h"

namespace shell {

// Makes window a child of panel that fills it, without its own frame.
// Windows of this program only; nothing happens without either.
void EmbedWindow(QWidget* window, QWidget* panel);

class TfrmBrowseForm : public Tfrm_ModuleFormBase {
  Q_OBJECT
 public:
  // A new page of the class registered under frameName; nullptr when none is
  // registered or its creation fails.
  static QWidget* CreateHostedForm(const std::string& frameName);
  void HostForm(const std::string& frameName);
  QWidget* hostedForm() const { return hosted_; }

 protected:
  friend class Tfrm_ModuleFormBase;
  TfrmBrowseForm();

  void DestroyForm() override;
  // The page fills the client panel again whenever the window's size changes it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> hosted_;
};

// Shows the page registered under frameName in a browse window, modally.
// A blank caption shows the application's title; a non-zero height or width
// sets that size; noBorderIcons leaves the window at its size.
void OpenBrowseForm(const std::string& frameName, const std::string& caption = "", int height = 0,
                    bool noBorderIcons = false, int width = 0);

}  // namespace shell
