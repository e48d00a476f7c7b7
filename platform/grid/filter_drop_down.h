#pragma once
// The drop-down of a column filter, as spreadsheets have it: "(全部)" and
// every distinct text the column shows, each with a check box; "确定" filters
// the rows by the ticked texts (all of them: no filter), "取消" leaves it.
#include <QFrame>
#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace platform {

class FilterDropDown : public QFrame {
  Q_OBJECT
 public:
  // chosen: the texts the column filters by now (none: every text is ticked).
  // apply gets the ticked texts, or none when every one is ticked.
  FilterDropDown(const std::vector<std::string>& choices, const std::vector<std::string>& chosen,
                 std::function<void(std::vector<std::string>)> apply, QWidget* parent);

  static constexpr const char* kAll = "(全部)";
  static constexpr const char* kBlank = "(空白)";

  QListWidget* list() const { return list_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void itemChanged(QListWidgetItem* item);
  void accept();

  std::vector<std::string> choices_;
  std::function<void(std::vector<std::string>)> apply_;
  QListWidget* list_;
  QPushButton* ok_;
  QPushButton* cancel_;
  bool syncing_ = false;  // ticking items to follow "(全部)"
};

}  // namespace platform
