/*
 * Adds the application number's edit to a date panel and turns a number into the REQBILL parameter
 * of a query. AddReqBillEdit lays the three edits out from left to right and moves the tool bar's
 * buttons along; the two other functions fill the master's and the detail's parameters, trimming
 * the number in both.
 */
#include "plugins/financing/windows/req_bill.h"

#include <QFontMetrics>
#include <algorithm>

#include "controls/date_edit.h"
#include "controls/kx_edit.h"
#include "controls/panel.h"
#include "platform/core/trim.h"
#include "plugins/financing/frames/pb_frame_query_base.h"

namespace loanwell {
namespace {

constexpr int kPanelWidth = 498, kButtonGap = 15, kEditGap = 4, kBillNoWidth = 100;

// Where the edit's caption ends and the edit begins, left to right from x; the x after the edit.
int placeAfterCaption(TKxCustomEdit* edit, int x) {
  const QFontMetrics metrics(edit->labelFont().toQFont());
  x += metrics.horizontalAdvance(QString::fromStdString(edit->caption())) + edit->labelSpacing();
  edit->move(x, edit->y());
  return x + edit->width() + kEditGap;
}

}  // namespace

TKxEdit* AddReqBillEdit(TKxPanel* datePanel, const char* beginCaption, const char* endCaption) {
  // Both date edits must be direct children of the panel, and btnQuery a direct child of the
  // panel's parent.
  auto* begin = datePanel->findChild<TKxDateEdit*>(QStringLiteral("edtBeginDate"), Qt::FindDirectChildrenOnly);
  auto* end = datePanel->findChild<TKxDateEdit*>(QStringLiteral("edtEndDate"), Qt::FindDirectChildrenOnly);
  // The captions have to be set before placeAfterCaption measures them.
  if (beginCaption) begin->setCaption(beginCaption);
  if (endCaption) end->setCaption(endCaption);
  auto* edit = new TKxEdit(datePanel);
  edit->setObjectName(QStringLiteral("edtBillNo"));
  edit->setCaption("融资申请编号");
  edit->SetLabelPosition(lpLeft);
  edit->setTabOnEnter(true);
  // The x of 0 is provisional; y and height are the begin date's, so that the two line up.
  edit->setGeometry(0, begin->y(), kBillNoWidth, begin->height());
  // The captions sit left of their edits: the panel holds them all, at least 498 pixels.
  int x = 0;
  for (TKxCustomEdit* each : std::initializer_list<TKxCustomEdit*>{edit, begin, end}) x = placeAfterCaption(each, x);
  datePanel->resize(std::max(kPanelWidth, x), datePanel->height());
  QWidget* toolBar = datePanel->parentWidget();
  auto* query = toolBar->findChild<QWidget*>(QStringLiteral("btnQuery"), Qt::FindDirectChildrenOnly);
  // One shift, taken from btnQuery, moves the buttons alike and so keeps their spacing.
  const int shift = datePanel->width() + kButtonGap - query->x();
  for (const char* name : {"btnQuery", "btnExport", "btnPreview"}) {
    // A button the tool bar doesn't have is skipped.
    if (QWidget* button = toolBar->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
      button->move(button->x() + shift, button->y());
  }
  QWidget::setTabOrder(edit, begin);  // first in the tab order
  return edit;
}

void AddReqBillParam(services::TStringArray& params, const TKxEdit& edit) {
  params.Add("REQBILL=" + platform::Trim(edit.text().toStdString()));
}

void LoadDetailByReqBill(TPBFrameQueryBase& master, TPBFrameQueryBase& detail) {
  // Without this the REQBILL of an earlier detail query would stay in the list.
  detail.Params.Clear();
  detail.Params.Add("REQBILL=" + platform::Trim(master.DAMemDataTable.text("REQBILL")));
  detail.DoQuery();
}

}  // namespace loanwell
