// The main window's title bar: the buttons of the module groups, of the
// module menus and of the shared actions, the caption strip, and what a
// click on a group's button does.
#include <QWidget>

#include "controls/control_button.h"
#include "controls/panel.h"
#include "platform/core/gbk.h"
#include "platform/gui/image_box.h"
#include "platform/window/action_list.h"
#include "runtime/contract/form_class.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/skin_service.h"
#include "runtime/contract/system_config.h"
#include "runtime/core/module_list.h"
#include "shell/core/main_window_service.h"
#include "shell/core/module_service.h"
#include "shell/core/trim_text.h"
#include "shell/main_window/caption_strip.h"
#include "shell/main_window/locked_modules.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/module_pages.h"
#include "shell/main_window/news_ticker.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/title_button.h"
#include "shell/main_window/updates_locked.h"

namespace shell {

namespace {

constexpr int kButtonTop = 2;
// The tag of a menu button that stands in as the preselected one.
constexpr int kStandInTag = 999;

// The modules with menus, in module order. They are called outside the lock:
// a module may open a window, and other threads must not wait for it.
std::vector<rt::IModuleMenu*> moduleMenus(TModuleService& host) {
  std::vector<rt::IModuleMenu*> menus;
  // The lock lasts until the function returns, so only the gathering happens under it. The
  // pointers handed back belong to the modules, which must stay loaded while a caller walks the
  // list.
  TLockedModules modules(host);
  for (size_t i = 0; i < modules.list().Count(); ++i)
    if (auto* menu = rt::Supports<rt::IModuleMenu>(modules.list().GetItem(i))) menus.push_back(menu);
  return menus;
}

rt::ISkinService* skinOf(TModuleService& host) {
  // Starts as null and stays so when no skin service is delivered, so callers test the result
  // before using it.
  rt::ISkinService* skin = nullptr;
  host.GetSkinService(skin);
  return skin;
}

}  // namespace

// Makes a button as a child of pl_Title, which therefore owns it; titleButtons_ only refers to it.
// Position, tag and OnClick are left to the caller.
TTitleButton* Tfrm_Main::AddTitleButton(const std::string& caption) {
  auto* button = new TTitleButton(pl_Title);
  platform::CanvasFont font = pl_Title->textFont();
  rt::ISkinService* skin = skinOf(host_);
  font.color = skin ? skin->GetColor("main.title.menu.button", 0) : 0;
  button->setTextFont(font);
  button->setCaption(caption);
  std::string resources;
  host_.GetResourcePath(resources);
  // Font and caption must be set by now, because the pictures are made to fit the caption's width.
  button->setPictures(LoadTitleButtonPictures(resources, button->captionWidth()));
  titleButtons_.push_back(button);
  return button;
}

// Fills the strip from the left with group and menu buttons, then from the right with action
// buttons, and gives the caption image the gap between them. The click on the preselected button
// comes last, since it opens a page and needs groups_ and the pages complete.
void Tfrm_Main::BuildModuleButtons() {
  int x = img_AppIcon->x() + img_AppIcon->width() + 8;
  rt::TRunParams params;
  host_.GetRunParams(params);
  const std::string firstModule = Trim(params.FirstModule);
  {
    TLockedModules modules(host_);
    groups_ = CollectFrameGroups(modules.list());
  }
  for (int i = 0; i < static_cast<int>(groups_.size()); ++i) {
    const TFrameGroup& group = groups_[static_cast<size_t>(i)];
    // The page number doubles as the index into groups_, here and in ActiveFrame, so pages and
    // groups must be added in the same order, one for one.
    const int page = pc_Module->addPage();
    TTitleButton* button = AddTitleButton(group.Name);
    button->setTag(page);
    button->setGroupIndex(1);
    button->OnClick = [this, page] { DoMenuBtnClick(page); };
    button->move(x, kButtonTop);
    const bool visible = group.Frames.front()->GetVisible();
    button->setVisible(visible);
    // The first group is the fallback. A configured first module overrides it by name, even when
    // its button is hidden; the active module's name counts only when no first module is set and
    // its group is visible.
    if (!preselected_) preselected_ = button;
    if (!firstModule.empty()) {
      if (platform::sameTextAscii(Trim(group.Name), firstModule)) preselected_ = button;
    } else if (config_.SingleMarketFlag && visible &&
               platform::sameTextAscii(group.Name, Trim(config_.ActiveModuleName))) {
      preselected_ = button;
    }
    // A hidden button still uses up the 3 pixel gap: from x = 100, a visible button 60 wide leads
    // to 163, a hidden one to 103.
    x += visible ? button->width() + 3 : 3;
  }
  x = AddModuleMenuButtons(x);
  const int c = AddActionButtons();
  PlaceCaptionImage(x, c);
  if (preselected_) preselected_->click();
}

int Tfrm_Main::AddModuleMenuButtons(int x) {
  int lastWidth = 0;
  for (rt::IModuleMenu* menu : moduleMenus(host_)) {
    for (int32_t index = 0; index < menu->GetMenuCount(); ++index) {
      rt::TModuleMenuItem* item = menu->GetMenuItem(index);
      if (!item) continue;
      // Steps over the previous button before placing this one. From x = 200, buttons 50 and 40
      // wide stand at 203 and 256, and the method returns 299.
      x += lastWidth + 3;
      TTitleButton* button = AddTitleButton(Trim(item->Caption));
      button->setToolTip(QString::fromStdString(Trim(item->Name)));
      button->setTag(item->Tag);
      button->setGroupIndex(1);
      // Holds the module's own item by pointer, so the item must live as long as the button.
      button->OnClick = [this, item] { DoCustomMenuBtnClick(*item); };
      button->move(x, kButtonTop);
      if (config_.SingleMarketFlag && platform::sameTextAscii(Trim(item->Caption), Trim(config_.ActiveModuleName)))
        preselected_ = button;
      if (!preselected_ || preselected_->isHidden()) {
        preselected_ = button;
        // Replaces the item's tag so that PlaceCaptionImage does not hide this button when there
        // is only one page. The click is unaffected, as it works from the captured item.
        button->setTag(kStandInTag);
      }
      lastWidth = button->width();
    }
  }
  return x + lastWidth + 3;
}

int Tfrm_Main::AddActionButtons() {
  int c = -kSysMenuRight + 10;  // from the right edge, negative to the left
  if (bt_Min->isHidden()) c += bt_Min->width();
  // Both maximize buttons share one place, so its width is won back only when neither shows.
  if (bt_Max->isHidden() && bt_Max2->isHidden()) c += bt_Max->width();
  if (bt_Close->isHidden()) c += bt_Close->width();
  platform::ActionList& actions = *mainWindowService_.GetActionList();
  const int32_t n = actions.count();
  // Works leftward from the highest tag, so tag 0 ends up leftmost, set off by 6 extra pixels.
  // With 5 actions, tags 10 to 0 are covered; among equal tags, the later action stands further
  // left.
  for (int32_t tag = 2 * n; tag >= 0; --tag) {
    if (tag == 0) c -= 6;
    for (int32_t i = 0; i < actions.count(); ++i) {
      platform::Action* action = actions.at(i);
      if (action->Tag != tag || !action->Visible) continue;
      TTitleButton* button = AddTitleButton(action->Caption);
      button->OnClick = [action] { action->execute(); };
      c -= button->width() + 1;
      actionButtons_.push_back(button);
      // Stored as a positive distance from the right edge, which stays valid when the window's
      // width changes: a button 30 wide takes c from -100 to -131 and stores 131.
      actionButtonRights_.push_back(-c);
    }
  }
  LayOutTitleBar();
  // Turns c into an x position within the strip: 1000 wide with c = -131 gives 869.
  return pl_Title->width() + c;
}

// Takes x as the end of the left buttons and c as the start of the right ones. With left = 300, c
// = 869 and a strip 1000 wide, the image is 549 wide, ends at 849 and leaves a right gap of 151.
void Tfrm_Main::PlaceCaptionImage(int x, int c) {
  int left = x + 10;
  // With a single page there is nothing to choose between, so its button goes and the caption
  // moves left to 40.
  if (preselected_ && preselected_->tag() != kStandInTag) preselected_->setVisible(pc_Module->pageCount() > 1);
  if (!preselected_ || preselected_->isHidden()) left = 40;
  img_Caption->move(left, img_Caption->y());
  img_Caption->resize(std::max(0, c - left - 20), img_Caption->height());
  captionRightGap_ = pl_Title->width() - (c - 20);
}

void Tfrm_Main::DrawCaptionImage() {
  if (isEmbedded() || img_Caption->width() <= 0) return;
  TCaptionStripColors colors;
  if (rt::ISkinService* skin = skinOf(host_)) {
    colors.text = skin->GetColor("form.title.text", platform::clNone);
    colors.line = skin->GetColor("main.title.3Dline.color", colors.line);
    colors.shadow = skin->GetColor("main.title.3Dline.shadow", colors.shadow);
  }
  // The qualifier selects the free function; without it the name would find this method.
  img_Caption->setPicture(shell::DrawCaptionImage(img_Caption->size(), windowTitle().toStdString(), colors));
}

void Tfrm_Main::DoMenuBtnClick(int groupIndex) {
  if (groupIndex < 0 || groupIndex >= static_cast<int>(groups_.size())) return;
  ActivateGroup(groupIndex, groups_[static_cast<size_t>(groupIndex)].Name);
}

// Expects a valid index; both callers check or search first. Creates the group's form on first
// use, then makes its page and settings current.
void Tfrm_Main::ActivateGroup(int groupIndex, const std::string& activeName) {
  TFrameGroup& group = groups_[static_cast<size_t>(groupIndex)];
  {
    TUpdatesLocked locked(*this);
    if (!group.Created) {
      // Created only once the form stands: a form that fails is tried again on the next click.
      const rt::TFormClass formClass = group.Frames.front()->GetFormClass();
      if (QWidget* form = formClass ? formClass->CreateForm(nullptr) : nullptr) {
        // The skin goes on before placeForm, which shows the form.
        if (rt::ISkinService* skin = skinOf(host_)) skin->ApplySkin(form, -1);
        group.Form = form;
        pc_Module->placeForm(groupIndex, form);
        group.Created = true;
      }
    }
    // Must come before ActiveFrame(), which reads the active page to find the frame to activate.
    pc_Module->setActivePage(groupIndex);
    config_.ActiveTradeTypeID = group.TradeTypeID;
    host_.SetParam("ActiveTradeTypeID", group.TradeTypeID);
    config_.ActiveModuleName = activeName;
    config_.ActiveModuleForm = group.Form;
    if (rt::IModuleFrame* frame = ActiveFrame()) {
      try {
        frame->Activate();
      } catch (...) {
        // The module's own failure; its page is shown all the same.
      }
    }
    ShowStatusText("", false);
    sb_Status->setProgress(0, 0);
  }
  // Runs after the page change, since the ticker may ask the new active frame for its text.
  if (news_) news_->RestartWhenIdle();
}

void Tfrm_Main::DoCustomMenuBtnClick(rt::TModuleMenuItem& item) {
  const std::string target = Trim(item.Group);
  for (int i = 0; i < static_cast<int>(groups_.size()); ++i) {
    if (!platform::sameTextAscii(Trim(groups_[static_cast<size_t>(i)].Name), target)) continue;
    // Passes the item's spelling, so an item naming "abc" for group "ABC" makes "abc" the active
    // module name.
    ActivateGroup(i, target);
    break;
  }
  const std::string name = Trim(item.Name);
  // Each module with a menu gets the name, not just the item's owner, and even when no group
  // matched.
  for (rt::IModuleMenu* menu : moduleMenus(host_)) menu->MenuClick(name);
}

// Gives the first frame of the active page's group, or null when no page is active, so callers
// must check.
rt::IModuleFrame* Tfrm_Main::ActiveFrame() const {
  const int page = pc_Module->activePageIndex();
  if (page < 0 || page >= static_cast<int>(groups_.size())) return nullptr;
  const TFrameGroup& group = groups_[static_cast<size_t>(page)];
  return group.Frames.empty() ? nullptr : group.Frames.front();
}

}  // namespace shell
