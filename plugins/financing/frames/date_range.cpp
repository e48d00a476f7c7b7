/*
 * Builds the two date edits at the left of a query tool bar and turns their dates into request
 * parameters. The constructor makes room by shifting the buttons already on the bar, then watches
 * the end date for Enter and runs OnEndDateEnter. SetDates puts one day into both edits, and
 * BuildParams reads them back when a request is made.
 */
#include "plugins/financing/frames/date_range.h"

#include <QKeyEvent>

#include "controls/date_edit.h"
#include "controls/panel.h"
#include "platform/core/format_date_time.h"
#include "plugins/financing/core/shared_host.h"
#include "runtime/contract/module_service.h"

namespace loanwell {
namespace {

// Each edit gets half the panel, 161 pixels: the begin edit spans 56 to 152 and the end edit 217
// to 313, with the 56 pixels before each left for its label.
constexpr int kPanelWidth = 322, kEditWidth = 96, kLabelRoom = 56;
// The tool bar's buttons move from 16, 80 and 144 to 328, 392 and 456.
constexpr int kButtonShift = 312;

TKxDateEdit* dateEdit(QWidget* panel, const char* name, const char* caption, int x) {
  auto* edit = new TKxDateEdit(panel);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setCaption(caption);
  edit->setTabOnEnter(true);
  edit->setGeometry(x + kLabelRoom, 2, kEditWidth, 22);
  edit->SetLabelPosition(lpLeft);
  return edit;
}

// Runs the range's query on Enter, before the edit moves on.
class EnterWatcher final : public QObject {
 public:
  EnterWatcher(QObject* parent, std::function<void()>& onEnter) : QObject(parent), onEnter_(onEnter) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Return and the keypad's Enter are separate Qt keys; an unset callback is skipped.
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && onEnter_) onEnter_();
    }
    // The base returns false, so the key still reaches the edit, whose tab-on-enter moves the
    // focus.
    return QObject::eventFilter(watched, event);
  }

 private:
  // A reference, so a handler assigned after construction is the one that runs; the TDateRange
  // must stay alive at the same address as long as the edit can receive keys.
  std::function<void()>& onEnter_;
};

}  // namespace

TDateRange::TDateRange(QWidget* toolBar)
    : RzPanel1(new TKxPanel(toolBar)),
      edtBeginDate(dateEdit(RzPanel1, "edtBeginDate", "开始日期", 0)),
      edtEndDate(dateEdit(RzPanel1, "edtEndDate", "结束日期", kPanelWidth / 2)) {
  RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
  RzPanel1->setGeometry(0, 0, kPanelWidth, toolBar->height());
  RzPanel1->setBevelOuter(platform::TBevelCut::bvNone);
  RzPanel1->SetBorderSides(TSides());
  RzPanel1->setParentColor(true);
  // The buttons must already be direct children of the bar, and a missing one is skipped. The
  // shift is relative, so a second range on the same bar would move them again.
  for (const char* name : {"btnQuery", "btnExport", "btnPreview"}) {
    if (QWidget* button = toolBar->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
      button->move(button->x() + kButtonShift, button->y());
  }
  edtEndDate->installEventFilter(new EnterWatcher(edtEndDate, OnEndDateEnter));
}

void TDateRange::SetDates(platform::TDateTime date) {
  edtBeginDate->SetDate(date);
  edtEndDate->SetDate(date);
}

void TDateRange::BuildParams(services::TStringArray& params) const {
  params.Clear();
  params.Add("BEGINDATE=" + platform::FormatDateTime("yyyymmdd", edtBeginDate->date()));
  params.Add("ENDDATE=" + platform::FormatDateTime("yyyymmdd", edtEndDate->date()));
}

platform::TDateTime TradeDate() {
  rt::IModuleService* host = SharedHost().Host;
  return host ? host->GetTradeDateTime() : platform::Now();
}

}  // namespace loanwell
