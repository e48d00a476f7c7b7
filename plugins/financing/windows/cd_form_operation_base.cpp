/*
 * Builds a tab widget with two empty pages, which derived windows fill with their own frames, and
 * keeps the selected tab's text red. The pages exist once the base constructor has run, so derived
 * constructors can use them as parents. InitForm then selects the first page, and every change of
 * page colours all the tabs again.
 */
#include "plugins/financing/windows/cd_form_operation_base.h"

#include <QTabBar>

#include "platform/gui/system_colours.h"
#include "plugins/financing/frames/client_host.h"

namespace loanwell {
namespace {

QWidget* tabSheet(QTabWidget* page, const char* name, const char* caption) {
  auto* sheet = new QWidget(page);
  sheet->setObjectName(QString::fromLatin1(name));
  page->addTab(sheet, QString::fromUtf8(caption));
  return sheet;
}

}  // namespace

TfrmCDFormOperationBase::TfrmCDFormOperationBase(QWidget* parent)
    : TfrmContainerBase(parent), pageArea_(new TClientHost(KxContainer)) {
  pageArea_->setObjectName(QStringLiteral("PageArea"));
  Page = new QTabWidget(pageArea_);
  Page->setObjectName(QStringLiteral("Page"));
  Page->setTabShape(QTabWidget::Rounded);
  TabSheet1 = tabSheet(Page, "TabSheet1", "未申请");
  TabSheet2 = tabSheet(Page, "TabSheet2", "已申请");
  connect(Page, &QTabWidget::currentChanged, this, &TfrmCDFormOperationBase::ColourTabs);
  // Both pages were added before the signal was connected, so the first colouring has to be done
  // by hand.
  ColourTabs();
}

void TfrmCDFormOperationBase::InitForm() {
  TfrmContainerBase::InitForm();
  Page->setCurrentIndex(0);
}

void TfrmCDFormOperationBase::ColourTabs() {
  QTabBar* bar = Page->tabBar();
  // Black is set as well as red, because the tab just left still carries the red.
  for (int tab = 0; tab < bar->count(); ++tab)
    bar->setTabTextColor(tab, tab == Page->currentIndex() ? platform::toQColor(platform::clRed) : QColor(Qt::black));
}

}  // namespace loanwell
