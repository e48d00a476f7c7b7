#pragma once
// The pages of the module groups, one shown at a time, without tabs. Each
// page keeps its group's form filling it.
#include <QPointer>
#include <vector>

#include "platform/gui/control.h"

namespace shell {

class TModulePages : public platform::Control {
  Q_OBJECT
 public:
  explicit TModulePages(QWidget* parent = nullptr);

  // A new empty page; its index.
  int addPage();
  int pageCount() const { return static_cast<int>(pages_.size()); }
  QWidget* page(int index) const;
  // -1 when no page is active.
  int activePageIndex() const { return active_; }
  void setActivePage(int index);

  // Puts form on the page, borderless, filling it.
  void placeForm(int index, QWidget* form);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QWidget*> pages_;
  std::vector<QPointer<QWidget>> forms_;
  int active_ = -1;
};

}  // namespace shell
