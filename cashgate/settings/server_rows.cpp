/*
 * Copies servers between the Bank.ini sections and the rows of a dataset. Loading appends to the
 * rows already there, in section-number order; saving turns each row back into text and hands the
 * whole list to WriteServerSections, which numbers from 1 again, so gaps in the numbering do not
 * survive a load and save.
 */
#include "cashgate/settings/server_rows.h"

#include "cashgate/settings/server_sections.h"
#include "platform/core/trim.h"

namespace cashgate {

void LoadServerRows(const std::string& prefix, platform::DataSet& rows) {
  // The grid hears of the rows once, when all are in.
  struct ControlsOff {
    explicit ControlsOff(platform::DataSet& ds) : ds(ds) { ds.disableControls(); }
    ~ControlsOff() { ds.enableControls(); }
    platform::DataSet& ds;
  } quiet(rows);
  for (const auto& [number, server] : ReadServerList(prefix)) {
    if (platform::Trim(server.ServerName).empty()) continue;
    rows.append();
    try {
      rows.setText(kServerNameField, server.ServerName);
      rows.setText(kServerIPField, server.ServerIP);
      rows.setText(kServerPortField, server.Port);
    } catch (...) {
      // Drops the half-filled row, so no unfinished edit is left when the error goes on to the
      // caller.
      rows.cancel();
      throw;
    }
    rows.post();
  }
  if (!rows.isEmpty()) rows.first();
}

void SaveServerRows(const std::string& prefix, const platform::DataSet& rows) {
  std::vector<ServerSection> servers;
  // An inactive dataset gives an empty list, which is still written and sets Count to 0.
  if (rows.active()) {
    const auto text = [&](int position, int field) {
      return platform::cellText(rows.cellAt(position, field), rows.fieldDefs().at(static_cast<std::size_t>(field)).type);
    };
    for (int position = 0; position < rows.recordCount(); ++position) {
      servers.push_back({text(position, kServerNameField), text(position, kServerIPField), text(position, kServerPortField)});
    }
  }
  WriteServerSections(prefix, servers);
}

}  // namespace cashgate
