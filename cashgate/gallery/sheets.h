#pragma once
// Gallery sheets of the library's windows.
namespace cashgate::sheets {

// The login window short (without the server part) and tall, as the
// settings button shows it, with a server list.
void loginWindowSheet();
// The soft keyboard plain, with Caps, with Shift and in random order.
void softKeyboardSheet();

}  // namespace cashgate::sheets
