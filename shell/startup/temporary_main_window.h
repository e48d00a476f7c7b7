#pragma once
// The one place that creates the main window. The real main window comes with
// its own work; until then a plain temporary window stands in, showing who is
// logged in, so a start-up can be seen to have succeeded.
#include <memory>

class QWidget;

namespace shell {

class TModuleService;

std::unique_ptr<QWidget> CreateMainWindow(TModuleService& host);

}  // namespace shell
