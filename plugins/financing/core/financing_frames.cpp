/*
 * Ties each row of the window table to a form class that the host can call later. The class
 * objects are handed out at registration, but a maker is looked up by class name only when a
 * window is created. Makers may therefore be installed after registration, as long as they are
 * there before the first window.
 */
#include "plugins/financing/core/financing_frames.h"

#include <vector>

#include "runtime/contract/module_service.h"

namespace loanwell {
namespace {

std::map<std::string, TFinancingWindowMaker>& makers() {
  static std::map<std::string, TFinancingWindowMaker> installed;
  return installed;
}

// Makes the window by its installed maker; nothing when none is installed
// (the plug-in bound without its windows, as in the core's own tests).
class TFinancingWindowClass final : public rt::TFormFactory {
 public:
  explicit TFinancingWindowClass(const TFinancingFrame& frame) : frame_(frame) {}
  const char* ClassName() const override { return frame_.ClassName; }
  QWidget* CreateForm(QWidget* parent) const override {
    const auto maker = makers().find(frame_.ClassName);
    return maker == makers().end() ? nullptr : maker->second(parent);
  }

 private:
  const TFinancingFrame& frame_;
};

const std::vector<TFinancingWindowClass>& formClasses() {
  // Built on first use with one class per table row, in table order, and never resized, so
  // pointers to its elements stay valid.
  static const std::vector<TFinancingWindowClass> classes(kFinancingFrames.begin(), kFinancingFrames.end());
  return classes;
}

}  // namespace

void SetFinancingWindowMakers(std::map<std::string, TFinancingWindowMaker> installed) {
  // Replaces the whole map; makers from an earlier call are not kept.
  makers() = std::move(installed);
}

rt::TFormClass FinancingFormClass(const TFinancingFrame& frame) {
  // The index is the row's distance from the start of the table, so frame must be an element of
  // kFinancingFrames itself, not a copy. The "DARevaz.RZMoney" row gives 3.
  return &formClasses()[static_cast<std::size_t>(&frame - kFinancingFrames.data())];
}

void RegisterFinancingFrames(rt::IModuleService& host) {
  for (const TFinancingFrame& frame : kFinancingFrames) host.RegisterFrame(frame.FrameName, FinancingFormClass(frame));
}

}  // namespace loanwell
