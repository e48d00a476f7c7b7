#pragma once
// What the plug-in does when the host binds it: keep the host, check the
// dictionary file, make the data module (which registers the module object,
// its notices and the financing windows).
namespace rt {
struct IModuleService;
}

namespace loanwell {

inline constexpr const char* kPluginInterfaceVersion = "1.0.20";

// Raises (EDictionaryError) when the default tree's dictionary file exists but
// cannot be read: the host then reports the plug-in as not loaded and goes on.
void BindHost(rt::IModuleService* host);

}  // namespace loanwell
