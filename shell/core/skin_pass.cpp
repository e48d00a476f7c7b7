/*
 * Walks a widget tree level by level and writes skin values onto the controls it recognises, each
 * with a built-in default for a missing entry. ApplySkinToControl and walkSplitter call each
 * other, so nested splitters are followed to any depth.
 */
#include "shell/core/skin_pass.h"

#include <QSplitter>
#include <algorithm>
#include <QVariant>
#include <QWidget>

#include "platform/gui/control.h"
#include "shell/core/skin_service.h"

namespace shell {

namespace {

constexpr int kLeaveAlone = 99;

void setColour(QWidget& control, const char* property, platform::TColor colour) {
  // The property is stored as a plain uint, whatever type TColor stands for.
  control.setProperty(property, QVariant::fromValue<uint>(colour));
}

void skinBitButton(TSkinService& skin, QWidget& button) {
  setColour(button, "Color", skin.GetColor("common.kxbutton.start", 0xFFFFFF));
  setColour(button, "FlatButtonColor", skin.GetColor("common.kxbutton.stop", 0xC0C0C0));
  setColour(button, "FrameColor", skin.GetColor("common.kxbutton.frame", 0x636363));
  setColour(button, "FrameHotColor", skin.GetColor("common.kxbutton.hotframe", 0xFFB417));
  button.setProperty("Height", skin.GetStyle("common.kxbutton.height", 23));
  button.setProperty("FrameHotTrack", true);
}

void skinLabelGrid(TSkinService& skin, QWidget& grid) {
  setColour(grid, "Color", skin.GetColor("common.labelgrid.normal", 0xFFFFFF));
  setColour(grid, "DisabledColor", skin.GetColor("common.labelgrid.disabled", 0xF0F0F0));
  setColour(grid, "FocusColor", skin.GetColor("common.labelgrid.focus", 0xF0F0F0));
  setColour(grid, "FrameColor", skin.GetColor("common.labelgrid.frame", 0x808080));
}

// Both panes in turn, each made the selected one while it is walked.
void walkSplitter(TSkinService& skin, QSplitter& splitter) {
  // A splitter with one pane is walked once; panes after the second are not visited.
  for (int pane = 0; pane < std::min(2, splitter.count()); ++pane) {
    splitter.setProperty("SelectedPane", pane);
    if (QWidget* widget = splitter.widget(pane)) ApplySkinToControl(skin, *widget);
  }
}

}  // namespace

void ApplySkinToControl(TSkinService& skin, QWidget& control) {
  // Only direct children are listed because the recursion goes deeper by itself. A full search
  // would also return widgets inside a branch that Tag 99 excludes.
  for (QWidget* child : control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A widget without a Tag property reads as 0 and is walked. Child windows are skipped, being
    // windows of their own.
    if (child->isWindow() || child->property("Tag").toInt() == kLeaveAlone) continue;
    if (platform::inheritsClassName(child, "TKxBitBtn")) {
      skinBitButton(skin, *child);
    } else if (platform::inheritsClassName(child, "TKxLabelGrid")) {
      skinLabelGrid(skin, *child);
    } else if (auto* splitter = qobject_cast<QSplitter*>(child);
               splitter && platform::inheritsClassName(child, "TRzSplitter")) {
      walkSplitter(skin, *splitter);
    } else {
      ApplySkinToControl(skin, *child);
    }
  }
}

}  // namespace shell
