#include "runtime/contract/system_config.h"

#include "platform/core/string_list.h"
#include "runtime/contract/word_replace.h"

namespace rt {

const char* const kSystemConfigLayout = "rt::TSystemConfig LP64 revision 1";

TSystemConfig::TSystemConfig()
    : LayoutTag(kSystemConfigLayout),
      WayList(new platform::StringList),
      WordReplace(new TWordReplaceClass),
      ShortNameList(new platform::StringList) {}

TSystemConfig::~TSystemConfig() {
  delete ShortNameList;
  delete WordReplace;
  delete WayList;
}

}  // namespace rt
