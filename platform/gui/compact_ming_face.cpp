/*
 * Loads the Ming face's copy into Qt's font database and translates its family name back to the
 * installed face's.
 */
#include "platform/gui/compact_ming_face.h"

#include <QFontDatabase>
#include <QtDebug>

#include "platform/core/paths.h"

namespace platform {

QString installedMingFamily() { return QStringLiteral(INSTALLED_MING_FAMILY); }

QString compactMingFamily() { return QStringLiteral(COMPACT_MING_FAMILY); }

bool registerCompactMingFace() {
  // The initialiser runs once and its result is kept, so after a failure later calls return false
  // without another try.
  static const bool registered = [] {
    const QString file =
        QString::fromStdString(moduleFolder(reinterpret_cast<const void*>(&registerCompactMingFace))) +
        QStringLiteral(COMPACT_MING_FILE);
    const int id = QFontDatabase::addApplicationFont(file);
    // A file that loads under another family name also counts as failed, because fonts find the
    // copy by name.
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(compactMingFamily())) {
      qWarning("cannot load the Ming face's copy %s: the installed face draws instead", qPrintable(file));
      return false;
    }
    return true;
  }();
  return registered;
}

QString installedFamilyOf(const QFont& font) {
  const QString family = font.families().isEmpty() ? font.family() : font.families().first();
  return family == compactMingFamily() ? installedMingFamily() : family;
}

}  // namespace platform
