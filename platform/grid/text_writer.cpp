/*
 * Writes a table as tab-separated lines: titles, rows, then the footer if there is one. The output
 * goes to a side file, and place() is reached only once all of it is written.
 */
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/core/final_file.h"
#include "platform/grid/export_writers.h"

namespace platform::detail {
namespace {

// Each such character becomes its own space, so "\r\n" leaves two.
void appendCell(std::string& out, const std::string& text) {
  for (char c : text) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

}  // namespace

void writeText(const ExportTable& table, const std::filesystem::path& file) {
  ReplacingFile replacing(file);
  std::ofstream out(replacing.side(), std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write '" + file.string() + "'");
  const int columns = static_cast<int>(table.columns().size());
  std::string chunk;
  auto line = [&](auto&& textOf) {
    for (int c = 0; c < columns; ++c) {
      if (c > 0) chunk += '\t';
      appendCell(chunk, textOf(c));
    }
    chunk += '\n';
  };
  line([&](int c) { return table.columns()[static_cast<size_t>(c)].caption; });
  for (int r = 0, rows = table.rowCount(); r < rows; ++r) {
    line([&](int c) { return table.text(r, c); });
    // Writing out beyond 65536 bytes keeps memory small for long tables.
    if (chunk.size() > (1u << 16)) {
      out << chunk;
      chunk.clear();
    }
  }
  if (table.hasFooter()) line([&](int c) { return table.footer(c); });
  out << chunk;
  // Closing flushes the last bytes, so a full disk shows in the check below, before place().
  out.close();
  if (!out) throw std::runtime_error("cannot write '" + file.string() + "'");
  replacing.place();
}

}  // namespace platform::detail
