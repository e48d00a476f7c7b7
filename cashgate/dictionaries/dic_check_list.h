#pragma once
// The pick list: a small borderless list of "code | text" lines under the
// calling edit, with a title strip to drag it by and a close box. Enter or a
// double click takes the current line; Esc, the close box or a click
// elsewhere closes it without a choice.
#include <QWidget>
#include <vector>

#include "cashgate/dictionaries/pick_lines.h"

class QListWidget;

namespace cashgate {

class Tfrm_DicCheckList : public QWidget {
  Q_OBJECT
 public:
  Tfrm_DicCheckList(const std::vector<PickLine>& lines, int selected);

  // Shows the list at the point and waits in a nested loop until it closes;
  // the index of the line taken, -1 when none was.
  int Run(QPoint at);
  // The line that is current now.
  int currentLine() const;
  QListWidget* lb_List() const { return lb_List_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 signals:
  void closed();

 private:
  void accept();

  QListWidget* lb_List_;
  int chosen_ = -1;
};

}  // namespace cashgate
