/*
 * Walks the module list once and files each enabled frame under the first group whose name
 * matches. The groups hold bare frame pointers, usable only while the frames live.
 */
#include "shell/main_window/frame_groups.h"

#include <algorithm>

#include "platform/core/gbk.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/core/module_list.h"

namespace shell {

std::vector<TFrameGroup> CollectFrameGroups(const rt::TModuleList& modules) {
  std::vector<TFrameGroup> groups;
  for (size_t i = 0; i < modules.Count(); ++i) {
    auto* frame = rt::Supports<rt::IModuleFrame>(modules.GetItem(i));
    if (!frame || !frame->GetEnabled()) continue;
    std::string name;
    frame->GetGroupName(name);
    // The first spelling met stays the group's name: "Trade", "TRADE" and "Quote" give two groups,
    // Trade with two frames and Quote with one.
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const TFrameGroup& g) { return platform::sameTextAscii(g.Name, name); });
    if (group != groups.end()) {
      group->Frames.push_back(frame);
      continue;
    }
    TFrameGroup added;
    added.Name = name;
    added.Frames.push_back(frame);
    frame->GetTradeTypeID(added.TradeTypeID);
    groups.push_back(std::move(added));
  }
  return groups;
}

}  // namespace shell
