/*
 * Sends an address to the opener held in installed() if there is one, otherwise to the desktop;
 * ScopedUrlOpener swaps that opener and later puts the previous one back.
 */
#include "platform/gui/open_url.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {
namespace {

UrlOpener& installed() {
  static UrlOpener opener;
  return opener;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = address.scheme().toLower();
  return address.isValid() && (scheme == "http" || scheme == "https") && !address.host().isEmpty();
}

// IsWebAddress() is not applied here, so a caller with an address from a server has to check it
// first.
bool OpenUrl(const std::string& url) {
  if (installed()) return installed()(url);
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

ScopedUrlOpener::ScopedUrlOpener(UrlOpener opener) : previous_(std::move(installed())) { installed() = std::move(opener); }

ScopedUrlOpener::~ScopedUrlOpener() { installed() = std::move(previous_); }

}  // namespace platform
