#pragma once
// The speed test window ("测速"): every server of a Bank.ini list in a row,
// tested at once by the host check, which the window can break off.
#include <string>

#include "cashgate/forms/none_form.h"
#include "cashgate/settings/speed_test.h"

class TKxButton;

namespace cashgate {

class SpeedGrid;

class TfrmTestSpeed : public TfrmNoneForm {
  Q_OBJECT
 public:
  TfrmTestSpeed();
  ~TfrmTestSpeed() override;

  // Before showing: the list's sections, [<prefix>] and [<prefix><n>].
  void LoadServers(const std::string& prefix);
  SpeedTest& Test() { return test_; }
  SpeedGrid& Grid() const { return *grid_; }

  // Closing ends a check under way.
  void done(int result) override;

 private:
  void buildControls();
  void btnStartClick();
  void showRow(int row);
  void showTesting(bool testing);

  SpeedTest test_;
  SpeedGrid* grid_;
  TKxButton* btnStart_;
  TKxButton* btnStop_;
};

}  // namespace cashgate
