/*
 * Asks for a file name to save under, through the installed handler if there is one, otherwise
 * through Qt's file dialog. qtFilters() rebuilds the request's filter string in Qt's form. It
 * keeps the order, so the chosen entry can be answered as a number.
 */
#include "platform/gui/save_dialog.h"

#include <QFileDialog>
#include <QStringList>
#include <algorithm>

namespace platform {
namespace {

SaveDialogHandler& handler() {
  static SaveDialogHandler installed;
  return installed;
}

// Empty pieces are kept, so descriptions and patterns stay paired: "a||b" gives three parts, and
// an empty text gives one.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::vector<std::string> qtFilters(const std::string& filter) {
  std::vector<std::string> out;
  if (filter.empty()) return out;
  const std::vector<std::string> parts = split(filter, '|');
  // Steps through whole pairs; a last description without a pattern is dropped. "A (*.a)|*.a;*.b"
  // becomes "A (*.a *.b)".
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string description = parts[i];
    const size_t bracket = description.find(" (");
    if (bracket != std::string::npos) description.erase(bracket);
    std::string patterns = parts[i + 1];
    for (char& c : patterns) {
      if (c == ';') c = ' ';
    }
    out.push_back(description + " (" + patterns + ")");
  }
  return out;
}

std::optional<SaveDialogAnswer> askSaveFileName(QWidget* parent, const SaveDialogRequest& request) {
  if (handler()) return handler()(request);
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const std::string& f : qtFilters(request.filter)) filters << QString::fromStdString(f);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  dialog.selectFile(QString::fromStdString(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The second filter, at position 1, answers 2. A name not in the list has position -1 and would
  // answer 0, so the result is held at 1 or more.
  return SaveDialogAnswer{dialog.selectedFiles().first().toStdString(),
                          std::max(1, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1)};
}

void setSaveDialogHandler(SaveDialogHandler replacement) { handler() = std::move(replacement); }

}  // namespace platform
