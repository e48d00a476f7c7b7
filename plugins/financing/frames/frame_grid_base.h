#pragma once
// A frame with a data grid whose columns the grid builder makes from the
// dictionary by grid id. The builder's log texts reach the host's log
// through the frame's window.
#include <memory>
#include <string>

#include "platform/grid/data_grid.h"
#include "platform/window/window_handle.h"
#include "plugins/financing/frames/client_host.h"
#include "plugins/financing/frames/frame_container_base.h"
#include "plugins/financing/grids/format_cx_grid.h"
#include "plugins/financing/grids/grid_view.h"

namespace loanwell {

class TFrameCxDBGridBase : public TFrameContainerBase {
  Q_OBJECT
 public:
  explicit TFrameCxDBGridBase(QWidget* parent = nullptr);
  ~TFrameCxDBGridBase() override;

  // Fills what the container leaves free; the grid fills it.
  TClientHost* GridArea;
  platform::DataGrid* cxGrid;
  IGridView& GridView() { return view_; }

  const std::string& GridID() const { return gridId_; }
  // Keeps the id; a non-blank one is built into the grid by the builder.
  void SetGridID(const std::string& id);
  // None until the frame made it (when it is prepared).
  TFormatCxGridBase* GridBuilder() const { return builder_.get(); }
  // Where the builder sends its log texts (kGridLogMessage).
  platform::WindowHandle LogWindow() const;

 protected:
  void SetGridBuilder(std::unique_ptr<TFormatCxGridBase> builder) { builder_ = std::move(builder); }
  // The hook (the builder knows where its log texts go from its making).
  void ShowFrame() override;
  // Runs first when the frame is shown; nothing here.
  virtual void ShowFrameHook() {}
  // Frees the grid builder.
  void DestroyFrame() override { builder_.reset(); }

 private:
  class THostLogWindow;

  std::string gridId_;
  TDataGridView view_;
  std::unique_ptr<THostLogWindow> logWindow_;
  std::unique_ptr<TFormatCxGridBase> builder_;
};

}  // namespace loanwell
