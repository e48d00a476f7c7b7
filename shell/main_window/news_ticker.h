#pragma once
// The news ticker of the status bar: the first module that offers news gives
// the list of news ids and their texts, which follow one another on the
// scrolling marquee, blinking; after the last item the active page's own
// text, when it has one, is shown once, steady, before the list starts again.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/string_list.h"
#include "platform/gui/timer.h"

class TRzMarqueeStatus;

namespace rt {
struct IModuleFrame;
struct IModuleNews;
}  // namespace rt

namespace shell {

class TNewsTicker {
 public:
  // activeFrame gives the first frame of the active page's group, or nullptr.
  TNewsTicker(TRzMarqueeStatus& marquee, std::function<rt::IModuleFrame*()> activeFrame);

  // Takes the news module (may be null) and shows the first item a second later.
  void Start(rt::IModuleNews* newsModule);
  // Puts the next item (or the page's text) on the marquee.
  void ShowNextNews();
  // A page was activated: with no item on show the ticker begins anew.
  void RestartWhenIdle();
  // The marquee was clicked: the news module shows the current item.
  void ShowCurrent();

  const std::string& currentId() const { return currentId_; }
  const platform::StringList& ids() const { return ids_; }

 private:
  TRzMarqueeStatus& marquee_;
  std::function<rt::IModuleFrame*()> activeFrame_;
  rt::IModuleNews* news_ = nullptr;
  platform::StringList ids_;
  std::size_t index_ = 0;
  std::string currentId_;
  std::unique_ptr<platform::Timer> firstShow_;
};

}  // namespace shell
