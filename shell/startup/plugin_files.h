#pragma once
// The shared objects of the plug-in folder, in a fixed order: in each folder
// its files by name, then each sub-folder by name. Directory listings come in
// no particular order, and the load order decides which plug-in registers first.
#include <string>
#include <vector>

namespace shell {

// Every "*.so" (any case) under folder, recursively; symbolic links to
// folders are not followed. A missing folder gives none.
std::vector<std::string> CollectPluginFiles(const std::string& folder);

}  // namespace shell
