#pragma once
// The main routine of a table generator: `<tool> <output file>` writes the
// table's source to the file. Its exit code: 0 written, 1 failed, 2 misused.
#include <functional>
#include <string>

int writeTableFile(int argc, char** argv, const char* tool, const std::function<std::string()>& source);
