#pragma once
// The drop-down list of the trader's signed bank accounts under a bank
// account edit of the transfer window. A double click puts the account into
// CurBank and tells the owner window (WM_BANKMSG with kBankPicked).
//
// There is one list at a time and the library owns it: Instance() makes it,
// closing frees it. Callers keep no pointer to it; a pick goes to the owner
// by its window handle, so an owner that is gone gets nothing.
#include <QPointer>

#include "platform/grid/data_grid.h"
#include "platform/gui/form.h"
#include "platform/window/window_handle.h"

class QLabel;
class QToolButton;

namespace cashgate {

class TFormatDBGrid;

class TfrmBankList : public platform::Form {
  Q_OBJECT
 public:
  // The one list, made on first use.
  static TfrmBankList& Instance();
  // The open list, nullptr when there is none.
  static TfrmBankList* Current();

  platform::WindowHandle OwnerWnd = 0;
  // Bank type and web address come along with the pick.
  bool NetBank = false;

  // Under the control, inside the work area of its screen.
  void PlaceUnder(QWidget* control);
  // What a double click on the list does.
  void Pick();
  platform::DataGrid& Grid() { return *grid_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TfrmBankList();
  ~TfrmBankList() override;
  void layOut();

  platform::DataGrid* grid_;
  QWidget* titlePanel_;
  QLabel* caption_;
  QToolButton* closeButton_;
  std::unique_ptr<TFormatDBGrid> formatter_;
};

}  // namespace cashgate
