#pragma once
// The log page's font dialog: face, size, style and colour in one window.
#include <QColor>
#include <QFont>
#include <optional>

class QWidget;

namespace cashgate {

struct FontChoice {
  QFont font;
  QColor colour;
};

// The user's choice; nothing when cancelled.
std::optional<FontChoice> AskFontAndColour(QWidget* parent, const FontChoice& current);

}  // namespace cashgate
