/*
 * Builds sheets of combo boxes, calendars, date edits and label grids, putting the controls into
 * chosen states and saving the result as pictures. The sheets that involve dates or popups hold a
 * ScopedClock on one fixed clock, declared before the Sheet so that it outlives the controls. A
 * popup is a window of its own and does not appear in a grab of the sheet, so the list and the
 * drop-down calendar are opened, grabbed and hidden separately.
 */
#include "controls/gallery/combo_calendar_sheets.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include "controls/combo_box.h"
#include "controls/date_edit.h"
#include "controls/gallery/gallery_support.h"
#include "controls/kx_calendar.h"
#include "controls/label_grid.h"
#include "controls/pop_calendar.h"
#include "platform/core/clock.h"

namespace gallery {

namespace {

// A fixed day and time, so the clock, today's date and the popups read the same every run.
platform::ManualClock galleryClock{0, {2024, 2, 20, 9, 30, 0, 0}};

// Sheets pick from this list by index, so its order shows in the pictures: 0 is 铜, 2 is 锌, 3 is
// 螺纹钢.
const std::vector<std::string> kWares = {"铜 CU2601", "铝 AL2601", "锌 ZN2601", "螺纹钢 RB2605", "白糖 SR2605",
                                         "棉花 CF2605", "大豆 A2605", "玉米 C2605", "豆粕 M2605", "橡胶 RU2605"};

TKxComboBox* combo(Sheet& sheet, const char* name, TComboBoxStyle style) {
  auto* box = withLabel(sheet.add<TKxComboBox>(name), "品种");
  box->setComboStyle(style);
  box->setItems(kWares);
  // The items must be in place before one of them can be chosen.
  box->setItemIndex(0);
  box->setFlatButtonColor(0xF5E1C8);
  return box;
}

}  // namespace

void comboBoxSheet() {
  platform::ScopedClock clock(galleryClock);
  Sheet sheet(3, 230, 60, 9);
  combo(sheet, "下拉（可编辑）", csDropDown);
  focusIn(combo(sheet, "焦点（按钮热色）", csDropDown));
  auto* hot = combo(sheet, "悬停热框", csDropDown);
  hot->setFrameHotColor(0xFFB417);
  hot->setFrameHotTrack(true);
  enter(hot);
  combo(sheet, "列表", csDropDownList)->setItemIndex(3);
  focusIn(combo(sheet, "列表焦点（选中高亮）", csDropDownList));
  auto* completed = combo(sheet, "补全：键入 螺", csDropDown);
  // Drops the pick of item 0 made in combo() before the single typed character goes in.
  completed->setItemIndex(-1);
  completed->setText("螺");
  auto* readOnly = combo(sheet, "只读（无按钮）", csDropDownList);
  readOnly->setReadOnly(true);
  combo(sheet, "禁用", csDropDown)->setEnabled(false);
  auto* sides = combo(sheet, "只画下边", csDropDown);
  sides->setFrameSides({sdBottom});
  sheet.save("combo_boxes");

  Sheet lists(1, 240, 210, 1);
  auto* owner = lists.add<TKxComboBox>("自绘列表（选中项带虚线框）");
  owner->setComboStyle(csOwnerDrawFixed);
  owner->setItems(kWares);
  owner->setItemIndex(2);
  owner->showPopup();
  // The view is just the list inside the popup; its window() is the whole popup, border included.
  QWidget* popup = owner->view()->window();
  gallery::save(popup->grab().toImage(), "combo_box_list");
  owner->hidePopup();
}

void calendarSheet() {
  platform::ScopedClock clock(galleryClock);
  Sheet sheet(2, 230, 170, 4);
  sheet.add<TKxCalendar>("2024年2月（春节 10日，立春 4日）")->SetDate(DateOf(2024, 2, 10) + 0.4);
  // 22 March 2023 opens the leap second lunar month; 1 January 2034, below, falls in a leap
  // eleventh month that began in December 2033.
  sheet.add<TKxCalendar>("2023年3月（闰二月）")->SetDate(DateOf(2023, 3, 22));
  sheet.add<TKxCalendar>("2034年1月（闰十一月跨年）")->SetDate(DateOf(2034, 1, 1));
  sheet.add<TKxCalendar>("2024年9月（1日是星期日）")->SetDate(DateOf(2024, 9, 30));
  sheet.save("calendars");
}

void dateEditSheet() {
  platform::ScopedClock clock(galleryClock);
  Sheet sheet(3, 230, 60, 6);
  const auto edit = [&](const char* name) {
    auto* e = withLabel(sheet.add<TKxDateEdit>(name), "日期");
    e->SetDate(DateOf(2024, 2, 10));
    return e;
  };
  edit("有日期");
  edit("空（无日期）")->Clear();
  focusIn(edit("焦点"));
  edit("禁用")->setEnabled(false);
  edit("只读")->setReadOnly(true);
  auto* today = withLabel(sheet.add<TKxDateEdit>("载入后为今天"), "日期");
  // No date is set beforehand, so the day shown comes from Loaded and the fixed clock: 20 February
  // 2024.
  today->Loaded();
  sheet.save("date_edits");

  Sheet open(1, 260, 200, 1);
  auto* opened = withLabel(open.add<TKxDateEdit>("打开的日历"), "日期");
  opened->SetDate(DateOf(2024, 2, 10));
  opened->DropDown();
  // The popup exists on screen only after DropDown, and this sheet itself is never saved: it
  // merely gives the edit a shown window to open from.
  gallery::save(opened->popup()->grab().toImage(), "date_edit_popup");
  opened->popup()->hide();
}

void labelGridSheet() {
  Sheet sheet(2, 270, 70, 8);
  // Returns the grid so that a cell with a single change can be written as one chained call.
  const auto grid = [&](const char* name, const char* caption, const char* value) {
    auto* g = sheet.add<TKxLabelGrid>(name);
    g->setCaption(caption);
    g->SetValue(value);
    return g;
  };
  grid("默认", "仓单编号", "WR20240210-0001");
  grid("禁用", "融资金额", "1,250,000.00")->setEnabled(false);
  grid("无标题格", "", "只有数值格")->setCaptionWidth(0);
  auto* right = grid("数值右对齐，标题左对齐", "可融资额", "980,000.00");
  right->setValueAlignment(platform::TAlignment::taRightJustify);
  right->setCaptionAlignment(platform::TAlignment::taLeftJustify);
  auto* wrap = grid("换行、靠上", "备注", "质押仓单到期前须办理续押或还款手续，逾期按日计息");
  wrap->setWordWrap(true);
  wrap->setValueLayout(tlTop);
  // Taller than the default to give the wrapped text room; 250 wide from x = 6 still fits the 270
  // cell.
  wrap->resize(250, 48);
  auto* sides = grid("只画上下边", "合同编号", "HT-2024-0088");
  sides->setFrameSides({sdTop, sdBottom});
  auto* skinned = grid("皮肤颜色", "交收日期", "2024-03-15");
  skinned->setColor(0xFFF8F0);
  skinned->setFocusColor(0xF5E1C8);
  skinned->setFrameColor(0xDEA252);
  grid("靠下", "状态", "已审核")->setValueLayout(tlBottom);
  sheet.save("label_grids");
}

}  // namespace gallery
