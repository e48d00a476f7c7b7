#pragma once
// A grid frame with a tool bar (query, export, preview) that fills its grid by
// a query, busy while the query runs, and shows the buy and sell words in the
// BSFLAG and PRICE columns when the trader's setting asks for them.
#include <string>

#include "controls/bit_btn.h"
#include "plugins/financing/frames/frame_grid_base.h"

namespace loanwell {

class TFrameQueryBase : public TFrameCxDBGridBase {
  Q_OBJECT
 public:
  explicit TFrameQueryBase(QWidget* parent = nullptr);

  // 26 pixels at the top, frame width 0.
  TKxContainer* KxContainerTool;
  TKxBitBtn* btnQuery;    // "查 询", left alone by the skin pass
  TKxBitBtn* btnExport;   // "导 出"
  TKxBitBtn* btnPreview;  // "预 览", hidden

  virtual void Query() = 0;
  virtual void ExportData() = 0;
  virtual void PreviewData() = 0;
  virtual void RefreshData() = 0;
  // Runs Query.
  void DoQuery() { Query(); }
  // The query button's handler: a query that ended silently (its failure was
  // already shown) is over here.
  void QueryClick();
  // The export button's handler: a failed export is shown as the grid's menu shows it.
  void ExportClick();
  bool Busy() const { return busy_; }

 protected:
  void BeginQuery() { busy_ = true; }
  void EndQuery() { busy_ = false; }
  // The captions and the skin; not busy.
  void InitFrame() override;
  std::string BuyText = "买入";
  std::string SellText = "卖出";

 private:
  void DrawTraitCells(platform::CellPaint& cell);

  bool busy_ = false;
};

}  // namespace loanwell
