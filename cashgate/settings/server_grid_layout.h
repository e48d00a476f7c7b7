#pragma once
// The server list window's grid layout, Bank.ini [SetDBGrid4]: a check-box
// column, then the server's name, address and port.
namespace cashgate {

// A Bank.ini without the section gets this layout, so the list can be
// edited; a layout the site wrote is left as it is.
void EnsureServerGridLayout();

}  // namespace cashgate
