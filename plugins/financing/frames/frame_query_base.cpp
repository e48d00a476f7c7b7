/*
 * Adds the query, export and preview buttons to a grid frame and wires them to the virtual
 * operations that derived classes supply. Query clicks run through RunUserOperation, and exports
 * through the grid builder when there is one. A paint hook on the grid replaces the content of
 * certain cells with the buy and sell words.
 */
#include "plugins/financing/frames/frame_query_base.h"

#include "controls/bit_btn.h"
#include "controls/container.h"
#include "plugins/financing/core/shared_host.h"
#include "plugins/financing/core/silent_abort.h"
#include "plugins/financing/frames/trait_cell.h"
#include "runtime/contract/module_service.h"
#include "runtime/contract/system_config.h"

namespace loanwell {
namespace {

TKxBitBtn* toolButton(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new TKxBitBtn(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setCaption(caption);
  button->setGeometry(place);
  return button;
}

bool showsTraits() {
  rt::IModuleService* host = SharedHost().Host;
  const rt::TSystemConfig* config = host ? host->GetSystemConfig() : nullptr;
  return config && config->BSTraitDispFlag;
}

}  // namespace

// TDateRange finds these buttons by object name and shifts them from these x positions, so names
// and places must change together with it.
TFrameQueryBase::TFrameQueryBase(QWidget* parent)
    : TFrameCxDBGridBase(parent),
      KxContainerTool(new TKxContainer(KxContainer)),
      btnQuery(toolButton(KxContainerTool, "btnQuery", "查 询", QRect(16, 2, 60, 24))),
      btnExport(toolButton(KxContainerTool, "btnExport", "导 出", QRect(80, 2, 60, 22))),
      btnPreview(toolButton(KxContainerTool, "btnPreview", "预 览", QRect(144, 2, 60, 22))) {
  KxContainerTool->setObjectName(QStringLiteral("KxContainerTool"));
  KxContainerTool->setFrameWidth(0);
  KxContainerTool->setHeight(26);
  KxContainerTool->setAlign(platform::TAlign::alTop);
  btnQuery->setTag(99);
  btnQuery->setFlatButtonColor(16309954);
  btnPreview->hide();
  // An enclosing frame may replace this handler, as TPBFrameMasterQueryBase does for its master.
  btnQuery->OnClick = [this] { QueryClick(); };
  btnExport->OnClick = [this] { ExportClick(); };
  btnPreview->OnClick = [this] { PreviewData(); };
  cxGrid->setCellPaintHook([this](platform::CellPaint& cell) { DrawTraitCells(cell); });
}

void TFrameQueryBase::InitFrame() {
  TFrameCxDBGridBase::InitFrame();
  // A frame starts idle; TMasterDetail ignores row changes while its master is busy.
  busy_ = false;
}

void TFrameQueryBase::QueryClick() {
  RunUserOperation([this] { Query(); });
}

void TFrameQueryBase::ExportClick() {
  if (GridBuilder())
    GridBuilder()->RunUserCommand("btnExport", [this] { ExportData(); });
  else
    ExportData();
}

void TFrameQueryBase::DrawTraitCells(platform::CellPaint& cell) {
  // Asked anew for each painted cell, so a changed setting shows at the next repaint.
  if (!showsTraits()) return;
  // Decides by the column's field name and the stored text; without a result the cell keeps its
  // normal painting.
  const auto text = TraitCellText(cxGrid->column(cell.column).fieldName, cxGrid->storedText(cell.row, cell.column),
                                  BuyText, SellText);
  if (text) DrawTraitCell(cell, *text);
}

}  // namespace loanwell
