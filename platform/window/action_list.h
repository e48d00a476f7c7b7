#pragma once
// Named commands that a window shows as buttons and that can be run by name.
// A list does not own its actions: each belongs to the object that made it and
// leaves its list when destroyed.
#include "platform/window/change_links.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class ActionList;
class ImageList;

class Action {
 public:
  Action() = default;
  ~Action();
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  std::string Name;  // the key for running by name
  std::string Caption;
  std::string Category;
  int32_t Tag = 0;
  bool Visible = true;
  int32_t ImageIndex = -1;
  std::function<void()> OnExecute;

  ActionList* actionList() const { return list_; }
  // Runs OnExecute; false when there is none.
  bool execute();

  // Controls linked to the action hear of it here: call changed() after
  // editing the fields above; free links are called when the action goes.
  int addChangeLink(std::function<void()> onChange) { return changeLinks_.add(std::move(onChange)); }
  void removeChangeLink(int id) { changeLinks_.remove(id); }
  void changed() const { changeLinks_.notify(); }
  int addFreeLink(std::function<void()> onFree) { return freeLinks_.add(std::move(onFree)); }
  void removeFreeLink(int id) { freeLinks_.remove(id); }

 private:
  friend class ActionList;
  ActionList* list_ = nullptr;
  ChangeLinks changeLinks_, freeLinks_;
};

class ActionList {
 public:
  ActionList() = default;
  // The actions stay alive; they only lose their link here.
  ~ActionList();
  ActionList(const ActionList&) = delete;
  ActionList& operator=(const ActionList&) = delete;

  // Appends the action, taking it out of any list it was in.
  void add(Action& action);
  void remove(Action& action);
  int32_t count() const { return static_cast<int32_t>(actions_.size()); }
  Action* at(int32_t index) const;
  // The first action whose name equals name without regard to ASCII case.
  Action* find(const std::string& name) const;

  ImageList* images = nullptr;

 private:
  std::vector<Action*> actions_;
};

}  // namespace platform
