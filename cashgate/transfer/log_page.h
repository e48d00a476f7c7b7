#pragma once
// The transfer window's log page: the requests' log blocks in a read-only
// rich text (black for information, red for warnings), the day's request log
// of the trader, and a toolbar to save (as text or rich text), copy, style
// and clear it. Styles apply to the selection, or to the whole log and what
// comes after it when nothing is selected.
#include <QColor>
#include <QTextCharFormat>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "cashgate/transfer/font_colour_dialog.h"

class QTextEdit;
class QToolButton;

namespace cashgate {

class TLogPage : public QWidget {
  Q_OBJECT
 public:
  // The toolbar's buttons by their tags.
  enum Tool { Save, Copy, Bold, Italic, Underline, AlignLeft, AlignCentre, AlignRight, Bullets, Font, Background, Clear };

  explicit TLogPage(QWidget* parent = nullptr);

  QTextEdit* RichLogs() const { return richLogs_; }
  QToolButton* toolButton(Tool tool) const { return buttons_[tool]; }

  // A request's log block on lines of its own: black for level 0, red for
  // level 1; other levels keep the colour the last block had.
  void AppendBlock(const std::string& block, int level);
  // A request log file (GBK) as it stands, when it exists.
  void LoadFile(const std::filesystem::path& file);
  // Writes the log: rich text for a ".rtf" name, else plain GBK text.
  void SaveTo(const std::filesystem::path& file) const;

  // The dialogs of the font and background buttons; tests answer them.
  std::function<std::optional<FontChoice>(const FontChoice& current)> askFont;
  std::function<std::optional<QColor>(const QColor& current)> askColour;

 private:
  void toolClicked(Tool tool);
  void save();
  void applyFormat(const QTextCharFormat& format);
  void applyAlignment(Qt::Alignment alignment);
  void applyBullets(bool on);
  FontChoice currentFont() const;

  QTextEdit* richLogs_;
  std::array<QToolButton*, 12> buttons_{};
  // What text appended from now on takes besides its colour.
  QTextCharFormat defaultFormat_;
  QColor logColour_ = Qt::black;
};

}  // namespace cashgate
