#pragma once
// The program's own copy of the Ming face that stands in for 宋体. It draws
// exactly as the installed face, at every size and in every style, but keeps
// each glyph's box apart from its outline: the installed face makes FreeType
// map in tens of kilobytes of outlines for each character it draws from a
// bitmap, about 3 MB for one window of text. The build writes the copy beside
// our libraries (tools/compact_font).
#include <QFont>
#include <QString>

namespace platform {

// The installed Ming face, and its copy's family name (which Qt knows once the
// copy is registered).
QString installedMingFamily();
QString compactMingFamily();

// Registers the copy with Qt, once per process; needs the QGuiApplication.
// Without the file (or with a broken one) it warns once and returns false, and
// the installed face draws everything as before, only with more memory.
bool registerCompactMingFace();

// The font's first family as the system knows it, for files that leave the
// program and name their fonts: the copy is known only here, so it is named as
// the installed face it copies.
QString installedFamilyOf(const QFont& font);

}  // namespace platform
