/*
 * Answers dictionary requests from the text held in the store. Pick turns the entries into lines,
 * runs the popup and copies the line taken into the caller's object, while FindCode scans the
 * entries directly. Both treat a missing and a blank dictionary alike, and both write obj only on
 * success.
 */
#include "cashgate/dictionaries/dic_list.h"

#include <QGuiApplication>
#include <QScreen>

#include "cashgate/dictionaries/dic_check_list.h"
#include "cashgate/dictionaries/dic_store.h"
#include "cashgate/dictionaries/pick_lines.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"

namespace cashgate {
namespace {

std::optional<std::string> nonBlankEntries(const std::string& dicName) {
  std::optional<std::string> entries = dicStore().Entries(dicName);
  if (!entries || platform::Trim(*entries).empty()) return std::nullopt;
  return entries;
}

}  // namespace

bool TDicList::Pick(const TDicRect& bounds, const std::string& dicName, const std::string&, TCommonObj& obj,
                    const std::string& text) {
  const std::optional<std::string> entries = nonBlankEntries(dicName);
  if (!entries) return false;
  const std::vector<PickLine> lines = PickLines(*entries);
  Tfrm_DicCheckList window(lines, PickSelection(lines, text));
  QScreen* screen = QGuiApplication::screenAt(QPoint(bounds.Left, bounds.Top));
  // The point may lie on no screen, as when the edit is partly dragged off the desktop.
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  // QRect's right() is left + width - 1, so 1 is added back: a screen from 0 with width 1920 has
  // right() 1919 and passes 1920.
  const PickPoint at = PickPlacement(bounds, window.width(), window.height(), area.right() + 1, area.bottom() + 1);
  const int chosen = window.Run(QPoint(at.left, at.top));
  if (chosen < 0) return false;
  const PickLine& line = lines[static_cast<size_t>(chosen)];
  obj.ID = chosen;
  obj.Code = line.code;
  obj.Name = line.name;
  obj.Labl = line.name;
  return true;
}

bool TDicList::FindCode(const std::string& dicName, const std::string& code, const std::string&, TCommonObj& obj) {
  const std::optional<std::string> entries = nonBlankEntries(dicName);
  if (!entries) return false;
  for (const std::string& entry : DicEntryLines(*entries)) {
    const size_t tab = entry.find('\t');
    const bool coded = tab != std::string::npos;
    // Only the entry's side is trimmed. An entry without a TAB counts as having an empty code, so
    // an empty code can match it.
    if (!platform::sameTextAscii(platform::Trim(coded ? entry.substr(0, tab) : ""), code)) continue;
    obj.ID = -1;
    // The code goes back as the caller spelled it, not as the store has it.
    obj.Code = code;
    obj.Name = coded ? entry.substr(tab + 1) : entry;
    obj.Labl = obj.Name;
    return true;
  }
  return false;
}

bool TDicList::FindID(const std::string&, int32_t, const std::string&, TCommonObj&) { return true; }

}  // namespace cashgate
