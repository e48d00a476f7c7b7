#pragma once
// The server list window ("系统配置"): the servers of a Bank.ini list in a
// formatted grid, added, changed and deleted through the server window,
// tested by the speed test. Every change is written to Bank.ini at once.
#include <memory>
#include <string>

#include "cashgate/forms/none_form.h"
#include "platform/grid/data_grid.h"

namespace cashgate {

class TFormatDBGrid;

class TfrmConfigSet : public TfrmNoneForm {
  Q_OBJECT
 public:
  // prefix: the list's sections, [<prefix>] and [<prefix><n>].
  explicit TfrmConfigSet(const std::string& prefix);
  ~TfrmConfigSet() override;

  platform::DataGrid& Grid() const { return *grid_; }
  // The rows; empty until the window was first shown.
  platform::DataSet& Rows() const;

  // Once the list was written the answer is OK however the window closes,
  // so whoever opened it reads the list again.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  void formatGrid();
  void LoadServerRows();
  void SaveServerRows();
  // The server window on the rows; true when it applied.
  bool editServer(int mode);
  void btnAddClick();
  void btnModiClick();
  void btnDelClick();
  void btnCheckClick();

  const std::string prefix_;
  std::unique_ptr<TFormatDBGrid> formatter_;
  platform::DataGrid* grid_;
  bool formatted_ = false;
  bool saved_ = false;
};

// Opens the list window modally; true when the list was written.
bool ShowConfigSet(const std::string& prefix);

}  // namespace cashgate
