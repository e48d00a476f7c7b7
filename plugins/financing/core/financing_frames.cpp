#include "plugins/financing/core/financing_frames.h"

#include <QWidget>
#include <vector>

#include "runtime/contract/module_service.h"

namespace loanwell {
namespace {

// Stand-in until the financing windows are built: a form of the window's
// class name and caption that shows nothing yet.
class TFinancingWindowStandIn final : public rt::TFormFactory {
 public:
  explicit TFinancingWindowStandIn(const TFinancingFrame& frame) : frame_(frame) {}
  const char* ClassName() const override { return frame_.ClassName; }
  QWidget* CreateForm(QWidget* parent) const override {
    auto* form = new QWidget(parent);
    form->setObjectName(QString::fromUtf8(frame_.ClassName).mid(1));
    form->setWindowTitle(QString::fromUtf8(frame_.Caption));
    return form;
  }

 private:
  const TFinancingFrame& frame_;
};

const std::vector<TFinancingWindowStandIn>& formClasses() {
  static const std::vector<TFinancingWindowStandIn> classes(kFinancingFrames.begin(), kFinancingFrames.end());
  return classes;
}

}  // namespace

rt::TFormClass FinancingFormClass(const TFinancingFrame& frame) {
  return &formClasses()[static_cast<std::size_t>(&frame - kFinancingFrames.data())];
}

void RegisterFinancingFrames(rt::IModuleService& host) {
  for (const TFinancingFrame& frame : kFinancingFrames) host.RegisterFrame(frame.FrameName, FinancingFormClass(frame));
}

}  // namespace loanwell
