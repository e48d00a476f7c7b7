#pragma once
// One column of a data grid: the field it shows and how it shows it. Plain
// data; a grid takes a list of them and reports back what the user changed.
#include <QImage>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/colour.h"
#include "platform/gui/canvas_font.h"
#include "platform/gui/control.h"

namespace platform {

enum class ColumnKind {
  Text,        // the value as text
  CheckBox,    // a box ticked by the checked value, greyed by the greyed value
  EditButton,  // the text with a button at its right
  Hyperlink,   // the text as a link; a click opens it
  Progress,    // a bar filled to the value, 0 to 100
  GlyphCheck,  // a check box drawn as the column's glyph
};

enum class FooterKind { None, Text, Count, Sum, Average };

struct ColumnFooter {
  FooterKind kind = FooterKind::None;
  std::string text;    // for Text
  std::string format;  // FormatFloat pattern for the numbers; empty: the column's display format
  TAlignment alignment = TAlignment::taLeftJustify;
  std::optional<CanvasFont> font;  // the grid's footer font when none
};

struct CheckValues {
  std::string checked = "1";
  std::string unchecked = "0";
  std::string greyed;  // empty: the box has two states
};

// A code list: a stored code shows as its text.
using LookupList = std::vector<std::pair<std::string, std::string>>;

struct GridColumn {
  std::string fieldName;  // empty: the column shows no field (a spacer)
  std::string caption;
  int width = 64;
  bool visible = true;
  int tag = 0;
  ColumnKind kind = ColumnKind::Text;
  TAlignment alignment = TAlignment::taLeftJustify;
  TAlignment titleAlignment = TAlignment::taCenter;
  // FormatFloat pattern for numeric fields, FormatDateTime pattern for dates.
  std::string displayFormat;
  LookupList lookup;
  std::optional<TColor> color;     // cell background
  std::optional<CanvasFont> font;  // cell text
  std::optional<TColor> titleColor;
  std::optional<CanvasFont> titleFont;
  bool titleButton = true;  // a title click sorts by the column
  bool filterable = false;  // with the grid's column filter on, the user may filter by it
  std::string hint;         // title tooltip; the caption when empty
  CheckValues checkValues;
  // Check boxes: a click toggles the value and posts it at once.
  bool editable = false;
  // Edit buttons: the button shows on every row (else on the current row) and
  // spans the whole cell (else a square at the right).
  bool buttonAlwaysShown = false;
  bool buttonFullWidth = false;
  QImage glyph;            // of edit buttons and glyph check boxes
  std::string linkPrefix;  // put before the value when a link opens
  ColumnFooter footer;
};

}  // namespace platform
