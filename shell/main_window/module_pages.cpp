/*
 * Keeps each page and the form on it at the same index of two vectors and shows one page at a
 * time. Resizing runs in two steps: resizeEvent fits the pages to the control, and each page's own
 * resize then reaches eventFilter, which fits its form.
 */
#include "shell/main_window/module_pages.h"

#include <QEvent>

namespace shell {

TModulePages::TModulePages(QWidget* parent) : platform::Control(parent) { setAlign(platform::TAlign::alClient); }

int TModulePages::addPage() {
  auto* page = new QWidget(this);
  page->setGeometry(rect());
  page->hide();
  page->installEventFilter(this);
  pages_.push_back(page);
  // Adds an empty entry so that an index valid for pages_ is valid here too.
  forms_.emplace_back();
  return pageCount() - 1;
}

QWidget* TModulePages::page(int index) const {
  return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

void TModulePages::setActivePage(int index) {
  if (!page(index) || index == active_) return;
  // On the first activation active_ is -1, page() gives null and nothing is hidden.
  if (QWidget* before = page(active_)) before->hide();
  active_ = index;
  pages_[static_cast<size_t>(index)]->show();
}

void TModulePages::placeForm(int index, QWidget* form) {
  QWidget* target = page(index);
  if (!target || !form) return;
  forms_[static_cast<size_t>(index)] = form;
  form->setParent(target, Qt::Widget);
  form->setGeometry(target->rect());
  form->show();
}

void TModulePages::resizeEvent(QResizeEvent* event) {
  platform::Control::resizeEvent(event);
  for (QWidget* page : pages_) page->setGeometry(rect());
}

bool TModulePages::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    for (size_t i = 0; i < pages_.size(); ++i)
      if (pages_[i] == watched && forms_[i]) forms_[i]->setGeometry(pages_[i]->rect());
  }
  return platform::Control::eventFilter(watched, event);
}

}  // namespace shell
