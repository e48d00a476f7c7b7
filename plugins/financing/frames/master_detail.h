#pragma once
// A master query frame above a detail one, in a splitter: the detail follows
// the master's current row. Windows and frames of master and detail lists
// share it.
#include <QObject>
#include <functional>
#include <string>

class QSplitter;
class QWidget;

namespace loanwell {

class TClientHost;
class TPBFrameQueryBase;

class TMasterDetail : public QObject {
  Q_OBJECT
 public:
  // Kept by its owner; its widgets go on parent's client area: the master's export button and the detail's tool
  // bar hidden, the master over 52 percent of the height. loadDetail runs
  // when the master's current row changes (not while it queries), on a click
  // in a master cell that did not move the row, and after a master query
  // that brought rows, never for an empty master. A master query that fails
  // or brings no rows empties the detail; one that fails empties the master
  // too, so no stale row is left to load details for.
  TMasterDetail(QWidget* parent, std::function<void()> loadDetail);

  TClientHost* Area;
  QSplitter* Splitter;
  TPBFrameQueryBase* PBFrameMaster;
  TPBFrameQueryBase* PBFrameSub;

  // Kind 0 prepares the frame (once) and builds its grid id, 1 sets its
  // function code, 2 its caption; other kinds do nothing.
  static void SetInfo(TPBFrameQueryBase& frame, int kind, const std::string& value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MasterRowChanged();
  void MasterCellClicked();
  void MasterQueried(bool succeeded);

  std::function<void()> loadDetail_;
  bool rowMovedByPress_ = false;
};

}  // namespace loanwell
