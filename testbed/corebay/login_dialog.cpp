#include "testbed/corebay/login_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace corebay {

std::optional<TCredentials> AskCredentials(const std::string& title, const std::string& user) {
  QDialog dialog;
  dialog.setWindowTitle(QString::fromStdString(title + " - 登录"));
  auto* layout = new QFormLayout(&dialog);
  auto* userEdit = new QLineEdit(QString::fromStdString(user), &dialog);
  auto* passwordEdit = new QLineEdit(&dialog);
  passwordEdit->setEchoMode(QLineEdit::Password);
  layout->addRow("交易员:", userEdit);
  layout->addRow("密码:", passwordEdit);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (user.empty()) userEdit->setFocus();
  else passwordEdit->setFocus();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TCredentials{userEdit->text().trimmed().toStdString(), passwordEdit->text().toStdString()};
}

}  // namespace corebay
