/*
 * Turns one dictionary record into a grid column in layers, where a later layer overrides an
 * earlier one. BuildColumn sets caption, width, visibility and look, then applyKind picks the cell
 * by ColKind, then applyTextEditors may put a text cell in its place, and footerOf comes last
 * because it depends on the display format set just before. Columns of one build share the
 * sources, including the style cache that hands out fonts and colours.
 */
#include "plugins/financing/grids/column_builder.h"

#include <filesystem>

#include "platform/core/trim.h"
#include "platform/gui/image_file.h"
#include "platform/core/string_list.h"
#include "plugins/financing/core/dict_xml.h"

namespace loanwell {
namespace {

platform::TAlignment alignmentOf(uint8_t alignment) {
  switch (alignment) {
    case 0: return platform::TAlignment::taLeftJustify;
    case 1: return platform::TAlignment::taRightJustify;
    default: return platform::TAlignment::taCenter;
  }
}

// A file that is absent or cannot be examined gives an empty image silently, since the error_code
// form does not throw. Only a file that exists but fails to load is logged, and the column is
// still built without its glyph.
QImage glyphOf(const std::string& file, const TGridLog& log) {
  std::error_code failed;
  if (!std::filesystem::is_regular_file(file, failed)) return {};
  try {
    return platform::loadImageFile(file);
  } catch (const platform::ImageFileError& error) {
    if (log) log(std::string("uXMLGrid -> BuildColumns -> ") + error.what());
    return {};
  }
}

// The cell kind and its settings by ColKind; 5 and unknown kinds keep the plain text cell.
void applyKind(const TGridColumnItem& record, TColumnSources& sources, platform::GridColumn& column) {
  switch (record.ColKind) {
    case 0:
      column.alignment = alignmentOf(record.Alignment);
      break;
    case 1:
      column.kind = platform::ColumnKind::CheckBox;
      column.tag = kCheckBoxTag;
      column.editable = true;
      column.titleButton = false;
      column.checkValues = {"1", "0", "2"};
      break;
    case 2:
      column.kind = platform::ColumnKind::Hyperlink;
      column.titleButton = false;
      column.alignment = alignmentOf(record.Alignment);
      column.linkPrefix = platform::Trim(record.ColButtonBMP);
      break;
    case 3:
      column.kind = platform::ColumnKind::Progress;
      column.titleButton = false;
      break;
    case 4:
      column.kind = platform::ColumnKind::GlyphCheck;
      column.tag = kGlyphCheckTag;
      column.editable = true;
      column.titleButton = false;
      column.glyph = glyphOf(ResourceFile(sources.strings, sources.resourceFolder, platform::Trim(record.ColButtonBMP)),
                             sources.log);
      break;
    case 6:
      column.kind = platform::ColumnKind::EditButton;
      column.titleButton = false;
      break;
    default:
      break;
  }
}

// A code list or a display format puts a plain read-only text cell in place
// of the kind's; the format comes last and wins.
void applyTextEditors(const TGridColumnItem& record, const TStringXML& strings, platform::GridColumn& column) {
  const std::string dictCode = platform::Trim(record.DictCode);
  const std::string displayFormat = platform::Trim(record.DisplayFormat);
  // With both blank the cell chosen by applyKind stands. Otherwise only kind, editable and
  // alignment are reset: a ColKind 1 record with a DictCode ends as a text cell but keeps
  // kCheckBoxTag and its title button stays off.
  if (dictCode.empty() && displayFormat.empty()) return;
  column.kind = platform::ColumnKind::Text;
  column.editable = false;
  column.alignment = alignmentOf(record.Alignment);
  if (displayFormat.empty()) {
    platform::StringList codes, descs;
    strings.GetValues(dictCode, &codes, &descs);
    // Codes and descriptions pair up by position and stop at the shorter list: three codes with
    // two descriptions give two entries.
    for (std::size_t i = 0; i < codes.count() && i < descs.count(); ++i) column.lookup.emplace_back(codes[i], descs[i]);
  } else {
    column.displayFormat = displayFormat;
  }
}

// Sums and averages show in the column's own display format when it has one.
platform::ColumnFooter footerOf(uint8_t calcType, const std::string& displayFormat) {
  platform::ColumnFooter footer;
  footer.alignment = platform::TAlignment::taCenter;
  switch (calcType) {
    case 1:
      footer.kind = platform::FooterKind::Count;
      footer.format = "合计";
      break;
    case 2:
      footer.kind = platform::FooterKind::Count;
      break;
    case 3:
    case 4:
      footer.kind = calcType == 3 ? platform::FooterKind::Sum : platform::FooterKind::Average;
      // Set only as a fallback. For a column with the display format "0.00" the footer's format
      // stays as it was constructed.
      if (displayFormat.empty()) footer.format = "0.####";
      footer.alignment = platform::TAlignment::taRightJustify;
      break;
    default:
      break;
  }
  return footer;
}

}  // namespace

platform::GridColumn BuildColumn(const TGridColumnItem& record, TColumnSources& sources) {
  platform::GridColumn column;
  column.fieldName = platform::Trim(record.FieldName);
  column.caption = platform::Trim(record.FieldDesc);
  column.width = record.ColWidth;
  column.titleAlignment = platform::TAlignment::taCenter;
  column.filterable = record.ColFilter;
  column.visible = record.Visible;
  // SysVisible wins over Visible: a record with Visible 1 and SysVisible 0 is hidden. applyKind
  // runs later and may replace this tag with the one for ColKind 1 or 4; all three tags keep the
  // column out of the menu's list.
  if (!record.SysVisible) {
    column.visible = false;
    column.tag = kSysHiddenTag;
  }
  const std::string colFont = platform::Trim(record.ColFont);
  const std::string colColor = platform::Trim(record.ColColor);
  if (!colFont.empty()) column.font = sources.contentStyles.Get(colFont).font;
  // A colour also restyles the title, which a font alone does not. The style is fetched for the
  // font and colour together, so its font replaces the one set just above, even when ColFont is
  // blank.
  if (!colColor.empty()) {
    const platform::GridStyle& style = sources.contentStyles.Get(colFont, colColor);
    column.font = style.font;
    column.color = style.color;
    column.titleFont = style.font;
    column.titleColor = style.color;
  }
  // The order matters: applyTextEditors must run after applyKind to override it, and before
  // footerOf, which reads column.displayFormat.
  applyKind(record, sources, column);
  applyTextEditors(record, sources.strings, column);
  column.footer = footerOf(record.CalcType, column.displayFormat);
  return column;
}

std::optional<bool> SortDescending(int32_t colIndex) {
  if (colIndex == 1) return false;
  if (colIndex == 2) return true;
  return std::nullopt;
}

}  // namespace loanwell
