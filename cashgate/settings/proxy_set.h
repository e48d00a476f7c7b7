#pragma once
// The proxy settings window ("代理设置") of the fund-server connection:
// shows the library's settings as Bank.ini [SocksParam] holds them and
// applies the changed ones to the library and to the file.
#include <array>
#include <optional>
#include <string>

#include "cashgate/forms/none_form.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class TKxEdit;

namespace cashgate {

class TIPEdit;

class TfrmProxySet : public TfrmNoneForm {
  Q_OBJECT
 public:
  TfrmProxySet();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void showSettings();
  void showHost(const std::string& host);
  void updateEnabling();
  void btnOkClick();

  QCheckBox* chkProxy_;
  QGroupBox* groupBox_;
  std::array<QRadioButton*, 4> radSock_{};
  TIPEdit* txtServerIP_;
  QSpinBox* txtServerPort_;
  QCheckBox* chkID_;
  TKxEdit* txtUser_;
  TKxEdit* txtPass_;
  // A proxy host that is a name, not an address: the address edit cannot
  // show it, so it is kept as it is until the user types an address.
  std::optional<std::string> keptHost_;
};

// Opens the window modally.
void ShowProxySet();

}  // namespace cashgate
