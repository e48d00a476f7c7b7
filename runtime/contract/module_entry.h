#pragma once
// What every module shared object exports. The version check uses C types
// only, so the host may call it before it trusts anything else in the module.
#include <cstdint>

#include "runtime/contract/module_service.h"

#define RT_EXPORT __attribute__((visibility("default")))

namespace rt {

inline constexpr const char* kInterfaceVersion = "1.0.20";

using InterfaceVersionProc = const char* (*)();
// cell points to a 32-bit value holding 0; modules do not use it.
using InitModuleProc = void (*)(IModuleService* host, int32_t* cell);

}  // namespace rt

extern "C" {
// A static text: the contract version the module was built for.
RT_EXPORT const char* InterfaceVersion();
// The system module's initialisation.
RT_EXPORT void InitCorebay(rt::IModuleService* host, int32_t* cell);
// Every other module's and plug-in's initialisation.
RT_EXPORT void InitModule(rt::IModuleService* host, int32_t* cell);
}
