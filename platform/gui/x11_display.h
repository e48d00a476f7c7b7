#pragma once
// The X11 connection the program's windows live on, for the few keyboard
// services Qt does not offer. Other displays (offscreen, Wayland) have none.
#include <string>

struct xcb_connection_t;

namespace platform {

// Qt's own connection when the display is X11, else nullptr. Requests on it
// reach the server in order with Qt's, so a window Qt just mapped is known.
xcb_connection_t* x11Connection();

// Says in the log that a service is missing on this display, naming the
// display kind; each service once per process.
void reportX11ServiceMissing(const std::string& service);

}  // namespace platform
