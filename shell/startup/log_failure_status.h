#pragma once
// A log that cannot be written is told to the user in the main window's
// status text, so it is not lost in silence.
#include <string>

namespace platform {
class MainLoop;
}

namespace shell {

class TModuleService;

// On the main thread: shows the text as an error status text, at once when
// the main window exists, else as soon as it does (the first lines of a run
// are written during the start-up, before it opens).
void ShowLogFailureInStatusText(TModuleService& host, platform::MainLoop& loop, const std::string& text);

}  // namespace shell
