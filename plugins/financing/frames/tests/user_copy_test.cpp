// A trader's copy of the dictionary saved before an update added grids: the
// lists still get their columns and their menu, whose layout saving completes the copy.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/format.h"
#include "platform/gui/form.h"
#include "platform/gui/testing/widget_harness.h"
#include "plugins/financing/core/tests/plugin_host.h"
#include "plugins/financing/frames/pb_frame_query_base.h"
#include "plugins/financing/grids/grid_popup_menu.h"
#include "testbed/middleware/middleware_server.h"

namespace loanwell {
namespace {

using platform::DialogKind;

// The shipped dictionary without the grids of those ids (none: without its grid section).
std::string shippedWithout(const std::vector<std::string>& ids) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_file(SHIPPED_DICTIONARY));
  pugi::xml_node grids = document.document_element().child("Grid");
  if (ids.empty()) {
    document.document_element().remove_child(grids);
  } else {
    for (const std::string& id : ids) grids.remove_child(grids.find_child_by_attribute("Code", id.c_str()));
  }
  std::ostringstream text;
  document.save(text);
  return text.str();
}

// How many columns the file's grid of that id holds.
size_t columnsInFile(const std::filesystem::path& file, const char* id) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_file(file.c_str()));
  const pugi::xml_node grid = document.document_element().child("Grid").find_child_by_attribute("Code", id);
  return static_cast<size_t>(std::distance(grid.children().begin(), grid.children().end()));
}

std::vector<std::string> captions(const TPBFrameQueryBase& frame) {
  std::vector<std::string> out;
  for (const auto& column : frame.cxGrid->columns()) out.push_back(column.caption);
  return out;
}

class UserCopy : public ::testing::Test, public platform::testing::WithGuiApplication {};

TEST_F(UserCopy, ListsTheCopyLacksGetTheShippedColumnsAndMenuAndTheTraderIsToldOnce) {
  const struct {
    const char* name;
    std::vector<std::string> removed;  // none: the whole grid section
    int lacked;
  } cases[] = {
      {"one grid", {"PBFinancingMoneyGrid"}, 1},
      {"every grid", {}, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testbed::MiddlewareServer middleware;
    testing::PluginHost host;
    const std::filesystem::path copy = host.path("Users/trader1/Loanwell/Loanwell.dat");
    std::filesystem::create_directories(copy.parent_path());
    platform::testing::writeBytes(copy, shippedWithout(c.removed));
    host.bindLoggedIn(middleware.url());

    platform::Form window;
    window.resize(700, 300);
    TPBFrameQueryBase* money = TFrameBase::Create<TPBFrameQueryBase>(&window, 1);
    money->SetGridID("PBFinancingMoneyGrid");
    TPBFrameQueryBase* holdings = TFrameBase::Create<TPBFrameQueryBase>(&window, 2);
    holdings->SetGridID("PBHoldPactQueryGrid");
    EXPECT_EQ(captions(*money), (std::vector<std::string>{"会员代码", "融资额度", "已用额度", "余额", "应计利息"}));
    for (TPBFrameQueryBase* frame : {money, holdings}) {
      ASSERT_TRUE(frame->GridBuilder()->Built());
      EXPECT_EQ(frame->GridBuilder()->PopupMenu()->PopupMenu()->actions().front()->text(), "保存表格布局");
    }
    const std::vector<std::string> told{platform::Format(kUserDictionaryLacksGridsText, copy.string(), c.lacked)};
    EXPECT_EQ(host.dialogs.messages(DialogKind::Info), told);

    // Saving any layout writes the grids the copy lacked into it: nothing more to tell.
    for (QAction* action : money->GridBuilder()->PopupMenu()->PopupMenu()->actions())
      if (action->objectName() == QLatin1String("cm01")) action->trigger();
    EXPECT_EQ(columnsInFile(copy, "PBFinancingMoneyGrid"), 5u);
    EXPECT_GT(columnsInFile(copy, "PBHoldPactQueryGrid"), 0u);
    const TSelfParams again(&host.host(), std::make_shared<TUserClass>(), nullptr);
    EXPECT_EQ(host.dialogs.messages(DialogKind::Info), told);
  }
}

}  // namespace
}  // namespace loanwell
