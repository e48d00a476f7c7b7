#pragma once
// The files a folder takes from the build's programs folder for Client, or
// for a caller of Cashgate.so, to run from it: the one list that the demo
// scripts, the benchmarks and the end-to-end tests lay out their folders from.
// What the folder is configured with (Network.xml, Modules/Modules.xml, ...)
// is the caller's to write.
#include <filesystem>

namespace testbed {

// Where the program finds our shared libraries and the files that are looked
// up beside them (the Ming face's copy): copied into the folder, or left in
// the programs folder, which the caller then puts on LD_LIBRARY_PATH.
enum class Libraries { Copied, InBuild };

struct ClientFolderLayout {
  bool systemModule = true;  // without Corebay.so the start-up ends
  Libraries libraries = Libraries::Copied;
};

// Client and the files it looks up in its own folder.
void layOutClientFolder(const std::filesystem::path& bin, const std::filesystem::path& folder,
                        ClientFolderLayout layout = {});
// Cashgate.so with our shared libraries beside it.
void layOutCashgateFolder(const std::filesystem::path& bin, const std::filesystem::path& folder);

}  // namespace testbed
