#pragma once
// The program's own icon, drawn here as the program file would carry it: a
// price line over candlesticks on a blue tile. An icon file beside the
// program replaces it.
#include <QIcon>

namespace shell {

QIcon ProgramIcon();

}  // namespace shell
