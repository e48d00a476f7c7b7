#pragma once
// The main window (its modes, its status bar in its states) and the
// connection-status window, for the shell gallery.
namespace gallery {

void MainWindowSheet();
void SocketInfoSheet();

}  // namespace gallery
