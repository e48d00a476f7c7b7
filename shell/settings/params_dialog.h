#pragma once
// The settings dialog: the automatic lock on or off and its delay in minutes.
// Save puts the values into the host's configuration at once, so the main
// window's idle timer follows them from its next tick, and writes them to
// Config.ini, so nothing the dialog reported as saved is lost when the program
// ends without a normal close. Escape or Exit changes nothing.
#include <cstdint>

#include "shell/forms/module_form_base.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TKxBitBtn;
class TKxNumericEdit;
class TKxPanel;

namespace platform {
class Label;
}

namespace shell {

class TModuleService;

class TfrmParams : public Tfrm_ModuleFormBase {
  Q_OBJECT
 public:
  static constexpr int kWidth = 372, kHeight = 150;
  // The lock time in minutes: below one minute it would lock at once, and a
  // day is more than any trader leaves a desk unattended.
  static constexpr int kMinLockMinutes = 1, kMaxLockMinutes = 1440;

  QCheckBox* autoLockBox() const { return chkAutoLock; }
  TKxNumericEdit* lockTimeEdit() const { return edtTime; }
  QGroupBox* modeGroup() const { return RzGroupBox1; }
  TKxBitBtn* saveButton() const { return bt_Save; }
  TKxBitBtn* exitButton() const { return bt_Exit; }

 protected:
  friend class Tfrm_ModuleFormBase;
  explicit TfrmParams(TModuleService& host);

  void InitForm() override;

 private:
  void Save();

  TModuleService& host_;
  QCheckBox* chkAutoLock;
  platform::Label* Label2;
  TKxNumericEdit* edtTime;
  platform::Label* lbl1;
  QGroupBox* RzGroupBox1;
  QRadioButton* rdbMode1;
  QRadioButton* rdbMode2;
  QRadioButton* rdbMode3;
  TKxPanel* bottomBar_;
  TKxBitBtn* bt_Save;
  TKxBitBtn* bt_Exit;
};

// Runs the dialog over the shell's host; its modal result (1 after a save), 0 without a host.
int32_t ShowParamsDialog();

}  // namespace shell
