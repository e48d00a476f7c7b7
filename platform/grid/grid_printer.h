#pragma once
// Prints a grid's rows page by page: a page header and footer of three
// texts each under and over a single line, texts before and after the grid,
// the title row on every page and the footer row at the end. "&[Page]" in
// any text is the page number; the substitutions replace their own keys.
#include <string>
#include <utility>
#include <vector>

class QPrinter;

namespace platform {

class DataGrid;

struct PageTexts {
  std::string left, centre, right;
};

class GridPrinter {
 public:
  explicit GridPrinter(const DataGrid& grid) : grid_(grid) {}

  PageTexts header;
  PageTexts footer;
  std::vector<std::string> before, after;
  std::vector<std::pair<std::string, std::string>> substitutions;
  // Backgrounds and coloured text, else black on white.
  bool colour = true;
  // Each column as wide as its widest text, else as wide as on screen. Too
  // wide a grid shrinks to the page either way.
  bool optimalWidths = false;

  // Paints every page; the number of pages.
  int print(QPrinter& printer) const;

 private:
  const DataGrid& grid_;
};

}  // namespace platform
