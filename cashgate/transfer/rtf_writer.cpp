/*
 * Writes a QTextDocument as RTF by walking its blocks and their fragments. The body is built
 * first, while indexIn() collects the fonts and colours it meets; the header with both tables is
 * then put in front, as RTF wants them before the text that refers to them by number.
 */
#include "cashgate/transfer/rtf_writer.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gui/compact_ming_face.h"

namespace cashgate {
namespace {

// Fonts and colours numbered in the order the text first uses them.
template <class T>
int indexIn(std::vector<T>& table, const T& value) {
  const auto at = std::find(table.begin(), table.end(), value);
  if (at != table.end()) return static_cast<int>(at - table.begin());
  // New values go to the end, so numbers already written into the body stay right.
  table.push_back(value);
  return static_cast<int>(table.size()) - 1;
}

std::string escaped(const QString& text) {
  std::string out;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == u'\t') {
      // The space ends the control word and is not shown as text.
      out += "\\tab ";
    } else if (u == 0x2028) {  // a line break inside the paragraph
      out += "\\line ";
    } else if (u >= 0x20 && u < 0x7F) {
      out += static_cast<char>(u);
    } else {
      // Signed 16 bits, as RTF readers expect; "?" stands in for readers without Unicode.
      out += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?";
    }
  }
  return out;
}

const char* alignmentWord(Qt::Alignment alignment) {
  if (alignment & Qt::AlignHCenter) return "\\qc";
  if (alignment & Qt::AlignRight) return "\\qr";
  if (alignment & Qt::AlignJustify) return "\\qj";
  return "\\ql";
}

}  // namespace

std::string DocumentToRtf(const QTextDocument& document) {
  std::vector<QString> fonts;
  std::vector<QRgb> colours;
  std::string body;
  const QFont base = document.defaultFont();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    body += "\\pard";
    body += alignmentWord(block.blockFormat().alignment());
    // The negative first-line indent cancels the 360 twips of left indent, so the bullet hangs
    // beside the text.
    if (block.textList()) body += "{\\pntext\\u8226?\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\u8226?}}\\fi-360\\li360";
    body += ' ';
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      const QFont font = format.font().resolve(base);
      body += "{\\f" + std::to_string(indexIn(fonts, platform::installedFamilyOf(font)));
      // Qt gives -1 for a font sized in pixels; 9 points are used then. RTF counts half points, so
      // 10.5 becomes \fs21.
      const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
      body += "\\fs" + std::to_string(static_cast<int>(std::lround(points * 2)));
      if (font.bold()) body += "\\b";
      if (font.italic()) body += "\\i";
      if (font.underline()) body += "\\ul";
      if (font.strikeOut()) body += "\\strike";
      if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        // Entry 0 of the colour table is the empty one written below, so the first colour
        // collected is \cf1.
        body += "\\cf" + std::to_string(indexIn(colours, format.foreground().color().rgb()) + 1);
      }
      if (format.hasProperty(QTextFormat::BackgroundBrush)) {
        body += "\\highlight" + std::to_string(indexIn(colours, format.background().color().rgb()) + 1);
      }
      body += ' ' + escaped(fragment.text()) + '}';
    }
    if (block.next().isValid()) body += "\\par\n";
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n{\\fonttbl";
  // A document without text has collected no font, yet \deff0 refers to font 0.
  if (fonts.empty()) fonts.push_back(platform::installedFamilyOf(base));
  for (size_t i = 0; i < fonts.size(); ++i) out += "{\\f" + std::to_string(i) + "\\fnil " + escaped(fonts[i]) + ";}";
  out += "}\n{\\colortbl ;";
  for (const QRgb colour : colours) {
    out += "\\red" + std::to_string(qRed(colour)) + "\\green" + std::to_string(qGreen(colour)) + "\\blue" +
           std::to_string(qBlue(colour)) + ";";
  }
  out += "}\n\\viewkind4\n" + body + "\n}\n";
  return out;
}

}  // namespace cashgate
