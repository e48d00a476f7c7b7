#include "cashgate/login/next_windows.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "cashgate/core/bank_unit.h"
#include "cashgate/forms/none_form.h"
#include "platform/gui/modal_run.h"

namespace cashgate {
namespace {

// A stand-in: a plain modal window with the lines and a close button.
void showStandIn(const std::string& name, const std::string& caption, const std::vector<std::string>& lines) {
  TfrmNoneForm window(nullptr, true, name, caption);
  auto* text = new QLabel(window.PanMore());
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  text->setText(QString::fromStdString(all));
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* close = new QPushButton("关  闭", window.PanMore());
  QObject::connect(close, &QPushButton::clicked, &window, &QDialog::reject);
  auto* layout = new QVBoxLayout(window.PanMore());
  layout->addWidget(text);
  layout->addWidget(close, 0, Qt::AlignRight);
  window.setClientSize(420, 100 + 20 * static_cast<int>(lines.size()));
  platform::runModal(window);
}

}  // namespace

void ShowCashgateWindow(const std::string& traderId) {
  std::vector<std::string> lines{"转账窗口尚未建成，登录结果如下。", "交易商: " + traderId, "签约银行账户:"};
  platform::DataSet& banks = bankUnit().BankListData;
  if (banks.active()) {
    for (banks.first(); !banks.eof(); banks.next()) {
      std::string row;
      for (int field = 0; field < static_cast<int>(banks.fieldDefs().size()); ++field) row += "  " + banks.text(field);
      lines.push_back(row);
    }
  }
  showStandIn("frmCashgate", "客户端出入金", lines);
}

}  // namespace cashgate
