/*
 * Holds a data grid that a builder fills with columns by grid id, and passes the builder's log
 * messages on to the host's log.
 */
#include "plugins/financing/frames/frame_grid_base.h"

#include "controls/container.h"
#include "platform/core/trim.h"
#include "plugins/financing/core/commons.h"

namespace loanwell {

// Hands the texts of kGridLogMessage to the host's log.
class TFrameCxDBGridBase::THostLogWindow final : public platform::MessageReceiver {
 public:
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam) override {
    // The text travels as the address of a std::string in wParam, so the sender must keep the
    // string alive until the message is handled.
    if (msg == kGridLogMessage && wParam) WriteHostLog(*reinterpret_cast<const std::string*>(wParam));
    return 0;
  }
};

TFrameCxDBGridBase::TFrameCxDBGridBase(QWidget* parent)
    : TFrameContainerBase(parent),
      GridArea(new TClientHost(KxContainer)),
      cxGrid(new platform::DataGrid(GridArea)),
      view_(*cxGrid),
      logWindow_(std::make_unique<THostLogWindow>()) {
  GridArea->setObjectName(QStringLiteral("GridArea"));
  cxGrid->setObjectName(QStringLiteral("cxGrid"));
}

// Frees the builder while the view and the log window it works with still exist.
TFrameCxDBGridBase::~TFrameCxDBGridBase() { DestroyFrame(); }

platform::WindowHandle TFrameCxDBGridBase::LogWindow() const { return logWindow_->handle(); }

void TFrameCxDBGridBase::ShowFrame() {
  TFrameContainerBase::ShowFrame();
  ShowFrameHook();
}

void TFrameCxDBGridBase::SetGridID(const std::string& id) {
  gridId_ = id;
  // The id is kept even when nothing is built. SetGridBuilder just stores the builder, so it must
  // be set before the id.
  if (platform::Trim(id).empty() || !builder_) return;
  builder_->GridID = id;
  builder_->Bind(cxGrid, &view_);
}

}  // namespace loanwell
