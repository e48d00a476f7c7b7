#pragma once
// The drop-down of a lookup combo: the list's rows in a grid of its columns,
// under the combo, sizeable by its corner when the settings say so.
#include <QFrame>
#include <functional>
#include <map>

#include "controls/lookup_combo/lookup_properties.h"

class QSizeGrip;

namespace platform {
class DataGrid;
struct CellPaint;
}  // namespace platform

class TLookupPopup : public QFrame {
  Q_OBJECT
 public:
  TLookupPopup(const TLookupComboProperties& properties, QWidget* owner);

  // Opens under the owner with the row current (-1: none).
  void open(int row);
  platform::DataGrid* grid() const { return grid_; }

  // A row taken (a click, Enter, or Tab when the settings post on Tab).
  std::function<void(int row, bool byTab)> OnChoose;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void paintImage(platform::CellPaint& cell);

  const TLookupComboProperties& properties_;
  QWidget* owner_;
  platform::DataGrid* grid_;
  QSizeGrip* grip_ = nullptr;
  std::map<int, QImage> pictures_;  // decoded per row, while open
};
