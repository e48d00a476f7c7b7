// Which keys the lock screen swallows: the task-switching and system keys.
#include <gtest/gtest.h>

#include "platform/gui/virtual_keys.h"
#include "shell/lock/lock_key_filter.h"

namespace shell {
namespace {

using namespace platform;

// The rows pair the conditional keys with modifiers that count and modifiers that do not: Ctrl
// changes nothing for Tab and F4, Alt changes nothing for Space, and either one is enough for
// Escape.
TEST(LockKeyFilter, SwallowsTaskSwitchingAndSystemKeysOnly) {
  struct Case {
    uint16_t key;
    bool ctrl, alt;
    bool swallowed;
  };
  // The left and right keys of a pair have different results, so the rows use codes that tell the
  // sides apart.
  const Case cases[] = {
      {VK_LWIN, false, false, true},     {VK_RWIN, false, false, false},   // the right Windows key passes
      {VK_ESCAPE, true, false, true},    {VK_ESCAPE, false, true, true},   {VK_ESCAPE, false, false, false},
      {VK_TAB, false, true, true},       {VK_TAB, false, false, false},    {VK_TAB, true, false, false},
      {VK_F4, false, true, true},        {VK_F4, false, false, false},     {VK_F4, true, false, false},
      {VK_SPACE, true, false, true},     {VK_SPACE, false, true, false},   {VK_SPACE, false, false, false},
      {VK_SNAPSHOT, false, false, true}, {VK_SNAPSHOT, true, true, true},  {VK_LMENU, false, true, true},
      {VK_RMENU, false, true, false},    {'A', true, true, false},         {VK_RETURN, false, false, false},
      {VK_BACK, false, false, false},    {VK_LCONTROL, true, false, false},
  };
  // EXPECT lets the remaining rows run after a failure, and the message names the row that failed.
  for (const Case& c : cases)
    EXPECT_EQ(LockScreenSwallowsKey(c.key, c.ctrl, c.alt), c.swallowed)
        << "key " << c.key << " ctrl " << c.ctrl << " alt " << c.alt;
}

}  // namespace
}  // namespace shell
