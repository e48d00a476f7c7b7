// The testbed page module's entry points.
#include "runtime/contract/module_entry.h"
#include "testbed/pages/testbed_pages.h"

extern "C" {

RT_EXPORT const char* InterfaceVersion() { return rt::kInterfaceVersion; }

RT_EXPORT void InitModule(rt::IModuleService* host, int32_t*) {
  // Lives for the whole run: the host keeps references to its modules and actions.
  static testbed::TTestbedPages pages;
  pages.Init(*host);
}

}
