#include "platform/gui/font_substitutes.h"

#include <array>

#include "platform/core/gbk.h"
#include "platform/gui/compact_ming_face.h"

namespace platform {
namespace {

// A Ming face whose 12-pixel bitmaps and 12-pixel line at 9 points match 宋体's.
const QString kMing = installedMingFamily();

struct Substitute {
  std::string_view name;  // as the system writes it; ASCII letters in any case
  QString face;           // the installed stand-in
  QString italicFace;     // where the stand-in cannot slant its small sizes
};

const std::array<Substitute, 7> kTable{{
    {"宋体", kMing, {}},
    // The Hei face draws its sizes below 17 pixels from bitmaps.
    {"黑体", QStringLiteral("WenQuanYi Zen Hei Sharp"), kMing},
    // No clerical face is packaged; the title font it names is large, where the Hei outlines read well.
    {"隶书", QStringLiteral("WenQuanYi Zen Hei"), {}},
    // Verdana's wide letters and tall x-height came to the Vera family, which DejaVu continues.
    {"Verdana", QStringLiteral("DejaVu Sans"), {}},
    // Tahoma is Verdana made narrow.
    {"Tahoma", QStringLiteral("DejaVu Sans Condensed"), {}},
    // Liberation Sans has Arial's widths, letter for letter.
    {"Arial", QStringLiteral("Liberation Sans"), {}},
    // The desktop's face for a form that names no font of its own.
    {"MS Sans Serif", QStringLiteral("Liberation Sans"), {}},
}};

// The Ming face is asked for through its lean copy first; where the copy is
// not registered, Qt passes over the unknown name to the installed face.
void addFace(QStringList& families, const QString& face) {
  if (face == kMing) families << compactMingFamily();
  families << face;
}

}  // namespace

QStringList substituteFamilies(std::string_view name, FontStyles style) {
  QStringList families;
  for (const Substitute& entry : kTable)
    if (sameTextAscii(entry.name, name))
      addFace(families, (style & fsItalic) && !entry.italicFace.isEmpty() ? entry.italicFace : entry.face);
  if (families.isEmpty()) families << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  if (!families.contains(kMing)) addFace(families, kMing);
  return families;
}

}  // namespace platform
