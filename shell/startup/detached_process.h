#pragma once
// Starting another program that outlives this one: it gets its own session
// and is not a child of ours, so it leaves no zombie and ignores our end.
#include <string>
#include <vector>

namespace shell {

// False when the program could not be started; errno then tells why, for the
// log line the caller writes.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace shell
