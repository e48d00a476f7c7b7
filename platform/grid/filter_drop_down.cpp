/*
 * Shows a popup list of check boxes and hands the ticked texts to a callback. Item 0 is "(全部)" and
 * item i stands for choices_[i - 1], an order both itemChanged and accept rely on. Each tick runs
 * itemChanged, which brings the first box and the OK button in line with the rest.
 */
#include "platform/grid/filter_drop_down.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

FilterDropDown::FilterDropDown(const std::vector<std::string>& choices, const std::vector<std::string>& chosen,
                               std::function<void(std::vector<std::string>)> apply, QWidget* parent)
    : QFrame(parent, Qt::Popup),
      choices_(choices),
      apply_(std::move(apply)),
      list_(new QListWidget(this)),
      ok_(new QPushButton(QStringLiteral("确定"), this)),
      cancel_(new QPushButton(QStringLiteral("取消"), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* all = new QListWidgetItem(QString::fromUtf8(kAll), list_);
  all->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  for (const std::string& choice : choices_) {
    // An empty text only gets a visible label; accept returns the text from choices_, so it stays
    // empty.
    auto* item = new QListWidgetItem(choice.empty() ? QString::fromUtf8(kBlank) : QString::fromStdString(choice), list_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    const bool ticked = chosen.empty() || std::find(chosen.begin(), chosen.end(), choice) != chosen.end();
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  // Called before the signal is connected, so filling the list triggers no updates. nullptr
  // matches no item, so this call only counts the ticks.
  itemChanged(nullptr);
  connect(list_, &QListWidget::itemChanged, this, &FilterDropDown::itemChanged);
  connect(ok_, &QPushButton::clicked, this, &FilterDropDown::accept);
  connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(list_);
  layout->addLayout(buttons);
}

// "(全部)" ticks or clears every text and shows whether all, some or none are ticked.
void FilterDropDown::itemChanged(QListWidgetItem* item) {
  // setCheckState emits itemChanged again; without this guard each change made below would
  // re-enter here.
  if (syncing_) return;
  syncing_ = true;
  QListWidgetItem* all = list_->item(0);
  if (item == all) {
    // Clicking a partly ticked "(全部)" ticks every text.
    const Qt::CheckState state = all->checkState() == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
    for (int i = 1; i < list_->count(); ++i) list_->item(i)->setCheckState(state);
  }
  int ticked = 0;
  for (int i = 1; i < list_->count(); ++i) ticked += list_->item(i)->checkState() == Qt::Checked;
  const int count = list_->count() - 1;
  all->setCheckState(ticked == count ? Qt::Checked : ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
  // At least one tick is required, because accept uses an empty list to mean no filter.
  ok_->setEnabled(ticked > 0);
  syncing_ = false;
}

void FilterDropDown::accept() {
  std::vector<std::string> ticked;
  for (int i = 1; i < list_->count(); ++i) {
    if (list_->item(i)->checkState() == Qt::Checked) ticked.push_back(choices_[static_cast<size_t>(i - 1)]);
  }
  if (ticked.size() == choices_.size()) ticked.clear();
  // The popup closes before the callback runs. Deletion on close is deferred to the event loop, so
  // apply_ is still valid on the next line.
  close();
  apply_(std::move(ticked));
}

}  // namespace platform
