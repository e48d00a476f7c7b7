/*
 * Writes an export table as a single HTML page with a header row, body rows and an optional footer
 * section. Text is escaped and collected in a buffer that goes to a side file in large pieces. The
 * side file is put in place only after it has been closed without error, so that step must stay
 * last.
 */
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/core/final_file.h"
#include "platform/grid/export_writers.h"

namespace platform::detail {
namespace {

// Works byte by byte, which suits UTF-8 because the bytes of its longer characters never equal
// these four signs. The text a<b & c becomes a&lt;b &amp; c.
void appendEscaped(std::string& out, const std::string& text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

const char* alignAttribute(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter:
      return " align=\"center\"";
    case TAlignment::taRightJustify:
      return " align=\"right\"";
    case TAlignment::taLeftJustify:
      break;
  }
  // Left is how browsers align data cells by default, so it needs no attribute.
  return "";
}

}  // namespace

void writeHtml(const ExportTable& table, const std::filesystem::path& file) {
  ReplacingFile replacing(file);
  std::ofstream out(replacing.side(), std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write '" + file.string() + "'");
  const auto& columns = table.columns();
  std::string chunk =
      "<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"><title></title></head>\n<body>\n"
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<thead><tr>";
  for (const ExportColumn& column : columns) {
    chunk += "<th>";
    appendEscaped(chunk, column.caption);
    chunk += "</th>";
  }
  chunk += "</tr></thead>\n<tbody>\n";
  // Shared by the body and the footer; the caller supplies the text for a column number, and the
  // alignment comes from the column.
  auto cellRow = [&](auto&& textOf) {
    chunk += "<tr>";
    for (size_t c = 0; c < columns.size(); ++c) {
      chunk += "<td";
      chunk += alignAttribute(columns[c].alignment);
      chunk += '>';
      appendEscaped(chunk, textOf(static_cast<int>(c)));
      chunk += "</td>";
    }
    chunk += "</tr>\n";
  };
  for (int r = 0, rows = table.rowCount(); r < rows; ++r) {
    cellRow([&](int c) { return table.text(r, c); });
    // Checked between rows, so the buffer exceeds 65,536 bytes by at most the row just added.
    if (chunk.size() > (1u << 16)) {
      out << chunk;
      chunk.clear();
    }
  }
  chunk += "</tbody>\n";
  if (table.hasFooter()) {
    chunk += "<tfoot>\n";
    cellRow([&](int c) { return table.footer(c); });
    chunk += "</tfoot>\n";
  }
  chunk += "</table>\n</body>\n</html>\n";
  out << chunk;
  out.close();
  // Closing flushes what is left, and a stream keeps its failed state, so this one test also
  // catches errors from the earlier writes.
  if (!out) throw std::runtime_error("cannot write '" + file.string() + "'");
  replacing.place();
}

}  // namespace platform::detail
