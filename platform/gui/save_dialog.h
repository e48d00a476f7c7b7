#pragma once
// The save dialog the windows ask for a file name with. Tests replace it, so
// none waits on a modal window.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

struct SaveDialogRequest {
  // The system's form: "Excel 文档 (*.xls)|*.XLS|HTML 文件 (*.htm)|*.htm",
  // a description and its pattern in turn.
  std::string filter;
  std::string defaultExtension;  // without the point; added when the name has none
  std::string fileName;          // suggested
};

struct SaveDialogAnswer {
  std::string fileName;
  int filterIndex = 1;  // the chosen filter, from 1
};

// The user's choice; nothing when cancelled.
std::optional<SaveDialogAnswer> askSaveFileName(QWidget* parent, const SaveDialogRequest& request);

using SaveDialogHandler = std::function<std::optional<SaveDialogAnswer>(const SaveDialogRequest&)>;
// Replaces the dialog (nullptr restores it).
void setSaveDialogHandler(SaveDialogHandler handler);

// The filter as Qt's dialogs take it: "Excel 文档 (*.XLS)" and so on, a
// pattern in place of the description's own bracket.
std::vector<std::string> qtFilters(const std::string& filter);

}  // namespace platform
