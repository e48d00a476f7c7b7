/*
 * Shows a page in a window of its own for one modal run. OpenBrowseForm creates the window, has
 * the page looked up by name and embedded in the client panel, applies title and size, and runs
 * it. A resize of the panel comes back through the event filter, which fits the page again.
 */
#include "shell/forms/browse_form.h"

#include <QEvent>
#include <exception>

#include "controls/panel.h"
#include "platform/gui/modal_run.h"
#include "runtime/contract/form_class.h"
#include "runtime/contract/module_service.h"
#include "shell/core/shell_host.h"

namespace shell {

void EmbedWindow(QWidget* window, QWidget* panel) {
  if (!window || !panel) return;
  // Reparenting only when needed lets the resize path call this repeatedly; Qt::Widget drops the
  // window flags, so the page becomes a plain child.
  if (window->parentWidget() != panel) window->setParent(panel, Qt::Widget);
  const auto* control = qobject_cast<platform::Control*>(panel);
  // A platform control gives its aligned client area, which may differ from its full rectangle.
  window->setGeometry(control ? control->alignClientRect().toQRect() : panel->rect());
  window->show();
}

TfrmBrowseForm::TfrmBrowseForm() {
  setWindowTitle(QStringLiteral("浏览窗口"));
  resize(786, 446);
  clientPanel()->installEventFilter(this);
}

QWidget* TfrmBrowseForm::CreateHostedForm(const std::string& frameName) {
  rt::IModuleService* host = ShellHost();
  rt::TFormClass formClass = host ? host->FindFrame(frameName) : nullptr;
  if (!formClass) return nullptr;
  try {
    return formClass->CreateForm(nullptr);
  } catch (const std::exception&) {
    return nullptr;  // the window stays empty, as for a name nobody registered
  }
}

void TfrmBrowseForm::HostForm(const std::string& frameName) {
  hosted_ = CreateHostedForm(frameName);
  EmbedWindow(hosted_, clientPanel());
}

// The guarded pointer is null when no page was made or it is already gone, and deleting null does
// nothing.
void TfrmBrowseForm::DestroyForm() { delete hosted_.data(); }

bool TfrmBrowseForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == clientPanel() && event->type() == QEvent::Resize) EmbedWindow(hosted_, clientPanel());
  return Tfrm_ModuleFormBase::eventFilter(watched, event);
}

void OpenBrowseForm(const std::string& frameName, const std::string& caption, int height, bool noBorderIcons,
                    int width) {
  TModuleFormPtr<TfrmBrowseForm> form = Tfrm_ModuleFormBase::Create<TfrmBrowseForm>();
  form->HostForm(frameName);
  form->SetTitle(caption);
  // Each size is set with the other kept, so passing only one works.
  if (height != 0) form->resize(form->width(), height);
  if (width != 0) form->resize(width, form->height());
  if (noBorderIcons) form->clearBorderIcons();
  platform::runModal(*form);
}

}  // namespace shell
