/*
 * Parses the text strictly with QUrl and accepts it only with a web scheme and a host.
 */
#include "cashgate/transfer/web_address.h"

#include <QUrl>

namespace cashgate {

bool IsWebAddress(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = parsed.scheme().toLower();
  // A relative text such as pay.html parses but has no scheme, so it is refused.
  return parsed.isValid() && (scheme == "http" || scheme == "https") && !parsed.host().isEmpty();
}

}  // namespace cashgate
