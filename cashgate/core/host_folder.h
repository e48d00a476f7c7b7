#pragma once
// The folder of the program that loaded the library (not the library's own),
// ending in "/": the XML code tables and the grid error log live there.
#include <string>

namespace cashgate {

std::string HostFolder();
// Points the library at another program folder (a test's); empty restores it.
void setHostFolder(std::string folder);

}  // namespace cashgate
