#pragma once
// The two-page window of the financing applications: what can still be
// applied for on the first page ("未申请"), what was applied for on the
// second ("已申请").
#include <QTabWidget>

#include "plugins/financing/forms/form_container_base.h"

namespace loanwell {

class TClientHost;

class TfrmCDFormOperationBase : public TfrmContainerBase {
  Q_OBJECT
 public:
  explicit TfrmCDFormOperationBase(QWidget* parent = nullptr);

  QTabWidget* Page;  // round-cornered tabs; the selected tab's text is red
  QWidget* TabSheet1;
  QWidget* TabSheet2;

 protected:
  // The base's, then the first page is the active one.
  void InitForm() override;

 private:
  void ColourTabs();

  TClientHost* pageArea_;
};

}  // namespace loanwell
