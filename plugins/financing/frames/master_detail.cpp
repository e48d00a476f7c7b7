/*
 * Stacks two query frames in a splitter and reloads the detail as the master's current row
 * changes. Row changes, cell clicks and finished queries of the master arrive as signals, and each
 * either calls loadDetail_, clears the detail or is ignored. The flag rowMovedByPress_ links a
 * mouse press, the row change it causes and the click that follows, so one click loads once.
 */
#include "plugins/financing/frames/master_detail.h"

#include <QEvent>
#include <QSplitter>
#include <QTableView>

#include "controls/bit_btn.h"
#include "controls/container.h"
#include "plugins/financing/frames/client_host.h"
#include "plugins/financing/frames/pb_frame_query_base.h"

namespace loanwell {

// Each widget is the parent of the next, so the members must stay declared in this order.
TMasterDetail::TMasterDetail(QWidget* parent, std::function<void()> loadDetail)
    : Area(new TClientHost(parent)),
      Splitter(new QSplitter(Qt::Vertical, Area)),
      PBFrameMaster(new TPBFrameQueryBase(Splitter)),
      PBFrameSub(new TPBFrameQueryBase(Splitter)),
      loadDetail_(std::move(loadDetail)) {
  Area->setObjectName(QStringLiteral("MasterDetailArea"));
  Splitter->setObjectName(QStringLiteral("Splitter"));
  PBFrameMaster->setObjectName(QStringLiteral("PBFrameMaster"));
  PBFrameSub->setObjectName(QStringLiteral("PBFrameSub"));
  Splitter->setChildrenCollapsible(false);
  Splitter->setStretchFactor(0, 52);
  Splitter->setStretchFactor(1, 48);
  // 208 of 400 is 52 percent, matching the stretch factors, which share out later changes of
  // height.
  Splitter->setSizes({208, 192});
  PBFrameMaster->btnExport->hide();
  PBFrameSub->KxContainerTool->hide();

  platform::DataGrid* grid = PBFrameMaster->cxGrid;
  connect(grid, &platform::DataGrid::currentRowChanged, this, &TMasterDetail::MasterRowChanged);
  connect(grid, &platform::DataGrid::cellClicked, this, &TMasterDetail::MasterCellClicked);
  connect(PBFrameMaster, &TPBFrameQueryBase::Queried, this, &TMasterDetail::MasterQueried);
  // An item view gets its mouse presses on the viewport, not on the view itself.
  grid->view()->viewport()->installEventFilter(this);
}

void TMasterDetail::SetInfo(TPBFrameQueryBase& frame, int kind, const std::string& value) {
  switch (kind) {
    case 0:
      // Must precede SetGridID: the builder is made during preparation, and without it the id
      // would be stored but no columns built.
      frame.PrepareFrame();
      frame.SetGridID(value);
      break;
    case 1:
      frame.FunctionCode = value;
      break;
    case 2:
      frame.SetCaption(value);
      break;
    default:
      break;
  }
}

bool TMasterDetail::eventFilter(QObject* watched, QEvent* event) {
  // Seen before the grid moves its row for the press.
  if (event->type() == QEvent::MouseButtonPress) rowMovedByPress_ = false;
  return QObject::eventFilter(watched, event);
}

void TMasterDetail::MasterRowChanged() {
  rowMovedByPress_ = true;
  // Rows that move during a query are left to MasterQueried, which loads the details once at the
  // end.
  if (PBFrameMaster->Busy()) return;
  // The filters hid every contract: no details of one the trader cannot see.
  if (PBFrameMaster->IsEmpty()) return PBFrameSub->ClearResult();
  loadDetail_();
}

void TMasterDetail::MasterCellClicked() {
  // A click that moved the row has loaded its details already.
  const bool moved = rowMovedByPress_;
  // Pressing another row clears the flag, the row change sets it and loads, and the click then
  // stops here. Pressing the current row leaves it false, so the click reloads.
  rowMovedByPress_ = false;
  if (moved || PBFrameMaster->IsEmpty()) return;
  loadDetail_();
}

void TMasterDetail::MasterQueried(bool succeeded) {
  if (!succeeded) PBFrameMaster->ClearResult();
  if (succeeded && !PBFrameMaster->IsEmpty()) {
    loadDetail_();
  } else {
    PBFrameSub->ClearResult();
  }
}

}  // namespace loanwell
