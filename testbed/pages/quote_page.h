#pragma once
// The quote page of the testbed's page module: a board of wares; the ware an
// embedding program names is selected (with its prices when it sent them),
// and the last key the program forwarded is shown below.
#include <string>

#include "platform/gui/form.h"

class QTableWidget;
class TKxHTMLLabel;

namespace testbed {

struct TWareCommand;

class TQuotePage : public platform::Form {
  Q_OBJECT
 public:
  explicit TQuotePage(QWidget* parent = nullptr);

  void SelectWare(const TWareCommand& command);
  // A key press forwarded by the main window: its virtual-key code.
  void ShowKey(int virtualKey);
  void ShowNote(const std::string& markup);
  QTableWidget* board() const { return board_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  TKxHTMLLabel* current_;
  QTableWidget* board_;
  TKxHTMLLabel* note_;
};

}  // namespace testbed
