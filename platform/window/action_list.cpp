/*
 * Keeps actions and lists linked both ways through bare pointers. Either destructor undoes the
 * link from its side, so neither object keeps a pointer to a destroyed one.
 */
#include "platform/window/action_list.h"

#include "platform/core/gbk.h"

#include <algorithm>

namespace platform {

Action::~Action() {
  // Leaves the list first, so a free link no longer finds this action there.
  if (list_) list_->remove(*this);
  freeLinks_.notify();
}

bool Action::execute() {
  if (!OnExecute) return false;
  OnExecute();
  return true;
}

ActionList::~ActionList() {
  for (Action* action : actions_) action->list_ = nullptr;
}

void ActionList::add(Action& action) {
  // This covers the same list too: adding again moves the action to the end.
  if (action.list_) action.list_->remove(action);
  actions_.push_back(&action);
  action.list_ = this;
}

void ActionList::remove(Action& action) {
  if (action.list_ != this) return;
  std::erase(actions_, &action);
  action.list_ = nullptr;
}

Action* ActionList::at(int32_t index) const {
  return index >= 0 && index < count() ? actions_[static_cast<size_t>(index)] : nullptr;
}

Action* ActionList::find(const std::string& name) const {
  auto it = std::find_if(actions_.begin(), actions_.end(),
                         [&](const Action* action) { return sameTextAscii(action->Name, name); });
  return it == actions_.end() ? nullptr : *it;
}

}  // namespace platform
