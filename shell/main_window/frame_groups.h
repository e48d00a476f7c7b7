#pragma once
// The module groups of the main window: the frames (IModuleFrame) of the
// modules gathered by group name, one page and one title-bar button each.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

namespace rt {
class TModuleList;
struct IModuleFrame;
}  // namespace rt

namespace shell {

struct TFrameGroup {
  std::string Name;
  // True once the group's form exists: a form that failed to come leaves it
  // false, so the next activation tries again.
  bool Created = false;
  std::vector<rt::IModuleFrame*> Frames;  // in module order; only the first gives the form
  QPointer<QWidget> Form;
  std::string TradeTypeID;  // of the first frame

  int Count() const { return static_cast<int>(Frames.size()); }
};

// The groups of the enabled frames among the modules, in module order; frames
// whose group names differ only in letter case share one group.
std::vector<TFrameGroup> CollectFrameGroups(const rt::TModuleList& modules);

}  // namespace shell
