#pragma once
// The 36 code lists the library knows without asking the fund server.
namespace cashgate {

class DicStore;

// Empties the store and fills it with the built-in lists, in their order.
void InitBuiltinDics(DicStore& store);

}  // namespace cashgate
