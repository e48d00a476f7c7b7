/*
 * Passes the text on with whatever FileName holds at the call.
 */
#include "plugins/financing/core/logs_class.h"

#include "plugins/financing/core/commons.h"

namespace loanwell {

void TLogsClass::WriteLog(const std::string& text) const { WriteFileLog(text, FileName); }

}  // namespace loanwell
