#pragma once
// The main window's system menu (pop_SysMenu): one item per shared action, a
// separator, then the window's own actions (al_Sys, category "附加菜单"):
// "帮助", "系统设置", "进入网站", "关于..." (hidden) and "软件更新" (disabled).
// Each of its own actions except "系统设置", which has no effect of its own,
// shows an information box with its caption. The menu drops down from the
// title bar's system-menu button, which stays hidden.
#include <QMenu>
#include <array>
#include <string>

#include "platform/window/action_list.h"

namespace shell {

class TSystemMenu {
 public:
  explicit TSystemMenu(QWidget* parent);

  platform::ActionList& actions() { return al_Sys; }
  QMenu* menu() const { return pop_SysMenu; }
  // Rebuilds the menu from the shared actions and the window's own.
  void BuildSystemMenu(platform::ActionList& shared);

 private:
  struct TOwnAction {
    platform::Action action;
    bool enabled = true;
  };

  platform::ActionList al_Sys;
  std::array<TOwnAction, 5> own_;
  QMenu* pop_SysMenu;
};

}  // namespace shell
