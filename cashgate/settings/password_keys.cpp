/*
 * Tests one UTF-16 unit against ASCII ranges, so accented letters and full-width digits fail.
 */
#include "cashgate/settings/password_keys.h"

namespace cashgate {

bool ProxyPasswordKey(QChar key) {
  const char16_t c = key.unicode();
  return c == u'\b' || c == u'\r' || c == 0x1B || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') ||
         (c >= u'A' && c <= u'Z');
}

}  // namespace cashgate
