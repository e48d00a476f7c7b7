/*
 * Builds the status table once and then refills it from the network service. The constructor sets
 * up columns and behaviour, fills the rows at once and starts a timer that calls TimerTimer every
 * 1000 ms. No layout manages the table, so an event filter on the client panel gives it the
 * panel's new area at each resize. The network service is held by reference and must outlive the
 * window.
 */
#include "shell/socket_info/socket_info_form.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QTableWidget>

#include "controls/link_state.h"
#include "controls/panel.h"
#include "platform/gui/canvas_font.h"
#include "platform/gui/timer.h"
#include "shell/socket_info/socket_rows.h"

namespace shell {

namespace {

// The state pictures: the connection light, linked or not.
QIcon statePicture(bool connected) {
  TLmLinkState light;
  light.setColor(platform::clWindow);
  light.setLinked(connected);
  return QIcon(QPixmap::fromImage(light.renderImage()));
}

}  // namespace

TfrmSocketInfo::TfrmSocketInfo(rt::TNetworkService& network)
    : network_(network), timer_(platform::createTimer()) {
  setWindowTitle(QStringLiteral("连接状态"));
  resize(1004 + 4, 267 + 21 + 4);
  clientPanel()->setBorderWidth(5);

  lv_Socket = new QTableWidget(clientPanel());
  lv_Socket->setFont(platform::CanvasFont{}.toQFont());
  lv_Socket->setColumnCount(static_cast<int>(kSocketColumns.size()));
  QStringList captions;
  for (const char* caption : kSocketColumns) captions << QString::fromUtf8(caption);
  lv_Socket->setHorizontalHeaderLabels(captions);
  // A column never cuts its caption; the last one takes what is left.
  const QFontMetrics metrics(lv_Socket->horizontalHeader()->font());
  const size_t last = kSocketColumnWidths.size() - 1;
  for (size_t i = 0; i < kSocketColumnWidths.size(); ++i) {
    const int fit = metrics.horizontalAdvance(captions[static_cast<int>(i)]) + 12;
    // A configured width is only a minimum: the 30 for ActiveCount gives way when its caption plus
    // 12 pixels is wider. The last column ignores its 220, as the stretched section fills the
    // rest.
    lv_Socket->setColumnWidth(static_cast<int>(i), i == last ? fit : std::max(kSocketColumnWidths[i], fit));
  }
  lv_Socket->horizontalHeader()->setStretchLastSection(true);
  lv_Socket->horizontalHeader()->setHighlightSections(false);
  lv_Socket->verticalHeader()->hide();
  lv_Socket->verticalHeader()->setDefaultSectionSize(platform::CanvasFont{}.lineHeight() + 6);
  lv_Socket->setShowGrid(true);
  lv_Socket->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lv_Socket->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv_Socket->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_Socket->setIconSize(QSize(17, 17));
  lv_Socket->setGeometry(clientPanel()->alignClientRect().toQRect());
  clientPanel()->installEventFilter(this);

  timer_->setInterval(1000);
  timer_->setOnTimeout([this] { TimerTimer(); });
  timer_->start();
  TimerTimer();
}

// Defined here, where timer.h is included: the header only declares Timer, and unique_ptr needs
// the full type to delete it.
TfrmSocketInfo::~TfrmSocketInfo() = default;

bool TfrmSocketInfo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == clientPanel() && event->type() == QEvent::Resize)
    lv_Socket->setGeometry(clientPanel()->alignClientRect().toQRect());
  return Tfrm_ModuleFormBase::eventFilter(watched, event);
}

void TfrmSocketInfo::TimerTimer() {
  // Made at the first call, when the application object that QPixmap needs exists, and then shared
  // by all later refreshes.
  static const QIcon connected = statePicture(true), disconnected = statePicture(false);
  const std::vector<TSocketRow> rows = SocketRows(network_);
  lv_Socket->setUpdatesEnabled(false);
  lv_Socket->clearContents();
  lv_Socket->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(kSocketColumns.size()); ++c) {
      auto* cell = new QTableWidgetItem(QString::fromStdString(rows[static_cast<size_t>(r)].cells[static_cast<size_t>(c)]));
      if (c == 0) cell->setIcon(rows[static_cast<size_t>(r)].connected ? connected : disconnected);
      // The table owns the cell from here and deletes it when clearContents or a smaller row count
      // drops it.
      lv_Socket->setItem(r, c, cell);
    }
  }
  lv_Socket->setUpdatesEnabled(true);
}

}  // namespace shell
