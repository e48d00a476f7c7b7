#pragma once
// Gallery sheets of the library's windows.
namespace cashgate::sheets {

// The login window short (without the server part) and tall, as the
// settings button shows it, with a server list.
void loginWindowSheet();
// The soft keyboard plain, with Caps, with Shift and in random order.
void softKeyboardSheet();
// The server list with the server window adding and changing a server.
void serverListSheet();
// The speed test loaded, under way and stopped.
void speedTestSheet();
// The proxy settings without a proxy, with a login, and with a host name.
void proxySettingsSheet();
// The IP edit with addresses, blank, disabled and half typed.
void ipEditSheet();
// The signing wizard's five pages for a known trader and a bank with rules of
// its own, and the pick list.
void signingWizardSheet();
// The transfer window's pages with rows from the testbed fund server, two to a sheet.
void transferWindowSheets();

}  // namespace cashgate::sheets
