/*
 * Sets up the window's own actions from a fixed table and fills a popup menu from them and from a
 * shared list. The constructor prepares the actions once; BuildSystemMenu can run again whenever
 * the shared list changes.
 */
#include "shell/main_window/system_menu.h"

#include "platform/window/dialog_seam.h"

namespace shell {

namespace {

struct TOwnActionDesign {
  const char* caption;
  const char* information;  // nullptr: no effect of its own
  bool visible, enabled;
};

// The constructor indexes this table by the size of own_, so both must keep the same number of
// entries.
constexpr TOwnActionDesign kOwnActions[] = {
    {"帮助", "帮助", true, true},         {"系统设置", nullptr, true, true}, {"进入网站", "进入网站", true, true},
    {"关于...", "关于", false, true}, {"软件更新", "软件更新", true, false},
};

}  // namespace

TSystemMenu::TSystemMenu(QWidget* parent) : pop_SysMenu(new QMenu(parent)) {
  for (size_t i = 0; i < own_.size(); ++i) {
    const TOwnActionDesign& design = kOwnActions[i];
    platform::Action& action = own_[i].action;
    action.Name = action.Caption = design.caption;
    action.Category = "附加菜单";
    action.Visible = design.visible;
    own_[i].enabled = design.enabled;
    if (design.information) {
      const std::string text = design.information;
      action.OnExecute = [text] { platform::dialogSeam().showMessage(platform::DialogKind::Info, text, 0); };
    }
    al_Sys.add(action);
  }
}

void TSystemMenu::BuildSystemMenu(platform::ActionList& shared) {
  // Clearing also deletes the items the menu owns, so a rebuild does not double them.
  pop_SysMenu->clear();
  for (int32_t i = 0; i < shared.count(); ++i) {
    platform::Action* action = shared.at(i);
    // The item keeps a pointer to the action, so a shared action must stay alive and in place
    // until the menu is rebuilt.
    QAction* item = pop_SysMenu->addAction(QString::fromStdString(action->Caption), [action] { action->execute(); });
    item->setObjectName(QStringLiteral("ModuleItem_%1").arg(i));
  }
  pop_SysMenu->addSeparator();
  for (TOwnAction& own : own_) {
    platform::Action* action = &own.action;
    QAction* item = pop_SysMenu->addAction(QString::fromStdString(action->Caption), [action] { action->execute(); });
    item->setVisible(action->Visible);
    item->setEnabled(own.enabled);
  }
}

}  // namespace shell
