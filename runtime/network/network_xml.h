#pragma once
// The server groups of "Network.xml": each child element of the root is one
// group with its hosts, settings, defaults and floors.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/contract/records.h"

namespace platform {
class StringList;
}

namespace rt {

using ServerItems = std::vector<std::unique_ptr<TServerItem>>;

// Reads the file; a missing or broken file raises platform::XmlError. Every
// WAY not yet in wayList (case ignored) is appended to it.
ServerItems LoadServerItems(const std::filesystem::path& fileName, platform::StringList& wayList);

// The port a URL stands for when it names none or names no number.
constexpr int32_t kUrlPortDefault = 8095;

// The port of a URL such as "http://host:9000/path": the text after "//" up
// to the next "/", after its first ":" (8095 when that is not a number).
// Nothing when the URL names no port.
std::optional<int32_t> GetPortFromURL(const std::string& url);

}  // namespace rt
