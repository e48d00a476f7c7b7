#pragma once
// The glyph of each button kind of the button edit, drawn once on first use
// and shared by every button edit of the process.
#include <QImage>

enum TButtonKind { bkCustom, bkLookup, bkDropDown, bkCalendar, bkAccept, bkReject, bkFolder, bkFind, bkSearch, bkCalc };

// A 16 × 16 picture (14 × 14 for bkDropDown and bkCalendar) whose bottom-left
// pixel is the transparent colour; an empty image for bkCustom.
const QImage& ButtonKindGlyph(TButtonKind kind);
