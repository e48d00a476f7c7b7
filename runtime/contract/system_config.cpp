/*
 * Builds and frees the three helper objects that a configuration record owns through raw pointers.
 */
#include "runtime/contract/system_config.h"

#include <memory>

#include "platform/core/string_list.h"
#include "runtime/contract/word_replace.h"

namespace rt {

const char* const kSystemConfigLayout = "rt::TSystemConfig LP64 revision 1";

TSystemConfig::TSystemConfig() : LayoutTag(kSystemConfigLayout) {
  // Held until all three exist, so a failed load leaks nothing.
  auto wayList = std::make_unique<platform::StringList>();
  auto wordReplace = std::make_unique<TWordReplaceClass>();
  auto shortNameList = std::make_unique<platform::StringList>();
  // From here on nothing can throw: release() only hands the pointer over, so no object is left
  // without an owner.
  WayList = wayList.release();
  WordReplace = wordReplace.release();
  ShortNameList = shortNameList.release();
}

TSystemConfig::~TSystemConfig() {
  delete ShortNameList;
  delete WordReplace;
  delete WayList;
}

}  // namespace rt
