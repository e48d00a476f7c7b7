// Field order is contract: a module reads fields where its header put them.
// The golden offsets are those of this toolchain (LP64, libstdc++); a change
// here means every module must be rebuilt, so it must be deliberate.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/contract/records.h"
#include "runtime/contract/system_config.h"
#include "runtime/contract/word_replace.h"

namespace {

// One row of the table: the readable field name for the failure message, the offset the compiler
// gives and the offset expected.
struct OffsetCase {
  std::string field;
  std::size_t offset;
  std::size_t expected;
};

// AT(TDataInfo, Flags, 32) becomes the text "TDataInfo.Flags", the real offset of that field and
// 32.
#define AT(T, f, n) OffsetCase{#T "." #f, offsetof(rt::T, f), n}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The numbers follow from sizes and alignment. In TDataInfo the Name string takes 32 bytes, so
// Flags is at 32, IntValue at 36 and StrValue at 40; PtrValue follows at 72. Reserved1 then fills
// 80 to 91, and four bytes of padding bring IntfValue to 96.
TEST(Records, FieldsSitAtTheirGoldenOffsets) {
  // Many rows sit where padding comes in. In TServerItem the flags InUse and Connected take bytes
  // 232 and 233, and LastSendTime needs a multiple of four, so it lands at 236.
  const std::vector<OffsetCase> cases = {
      AT(TDataInfo, Name, 0), AT(TDataInfo, Flags, 32), AT(TDataInfo, IntValue, 36), AT(TDataInfo, StrValue, 40),
      AT(TDataInfo, PtrValue, 72), AT(TDataInfo, IntfValue, 96),
      AT(THostItem, Kind, 0), AT(THostItem, URL, 160), AT(THostItem, Port, 192), AT(THostItem, ShowTray, 196),
      AT(THostItem, HostEncrypt, 197), AT(THostItem, ConnectTimeOut, 200), AT(THostItem, RecvPacketTimeOut, 212),
      AT(THostItem, Params, 216),
      AT(TServerItem, ID, 0), AT(TServerItem, Kind, 8), AT(TServerItem, ShowTray, 104),
      AT(TServerItem, TryLoginTime, 108), AT(TServerItem, Params, 112), AT(TServerItem, HostEncrypt, 145),
      AT(TServerItem, RandomMode, 146), AT(TServerItem, RandomTimeOut, 148), AT(TServerItem, KeepOnLine, 176),
      AT(TServerItem, LinkTag, 180), AT(TServerItem, ActiveHost, 192), AT(TServerItem, HostCount, 196),
      AT(TServerItem, FirstLinkOrder, 200), AT(TServerItem, Hosts, 208), AT(TServerItem, InUse, 232),
      AT(TServerItem, Connected, 233), AT(TServerItem, LastSendTime, 236), AT(TServerItem, RecvBytes, 256),
      AT(TRunParams, Mode, 0), AT(TRunParams, User, 8), AT(TRunParams, FirstFrame, 104), AT(TRunParams, WareID, 112),
      AT(TModuleMenuItem, Name, 0), AT(TModuleMenuItem, Caption, 40), AT(TModuleMenuItem, Tag, 76),
      AT(TModuleMenuItem, Group, 80),
      AT(TSystemConfig, LayoutTag, 0), AT(TSystemConfig, AppTitle, 8), AT(TSystemConfig, ShortMoney, 40),
      AT(TSystemConfig, DefaultLeft, 44), AT(TSystemConfig, BSTraitDispFlag, 60), AT(TSystemConfig, DisyAgreementFlag, 62),
      AT(TSystemConfig, ProtocolHttp, 72), AT(TSystemConfig, WareHttpEncrypt, 200),
      AT(TSystemConfig, MarketPostNo, 336), AT(TSystemConfig, SignProtocolFlag, 368),
      AT(TSystemConfig, LockScreenTime, 380), AT(TSystemConfig, DispWayFlag, 386), AT(TSystemConfig, DefaultWay, 392),
      AT(TSystemConfig, WayList, 424), AT(TSystemConfig, GuestName, 432), AT(TSystemConfig, MoreMoneyFlag, 500),
      AT(TSystemConfig, MarketScrollSpeed, 504), AT(TSystemConfig, WordReplace, 512), AT(TSystemConfig, HotKey, 520),
      AT(TSystemConfig, ShortNameList, 528), AT(TSystemConfig, PassWordAction, 536),
      AT(TSystemConfig, FirmInfoFlag, 542), AT(TSystemConfig, ActiveTradeTypeID, 544),
      AT(TSystemConfig, ActiveModuleForm, 608),
  };
  // EXPECT lets the loop go on, so one run lists every field that moved; the first in a record is
  // nearest to the cause.
  for (const OffsetCase& c : cases) EXPECT_EQ(c.offset, c.expected) << c.field;
}
#pragma GCC diagnostic pop

// Fills the record with leftovers first, so the test fails if the function sets its two fields
// without clearing the rest.
TEST(Records, ServerItemToDataInfoLeavesOnlyThePointer) {
  // Only the address of this item is used; its contents do not matter.
  rt::TServerItem item;
  rt::TDataInfo info;
  info.Name = "left over";
  info.IntValue = 5;
  info.StrValue = "left over";
  // One byte inside the first reserved block and the last byte of the second, to show that both
  // arrays are cleared too.
  info.Reserved1[3] = 9;
  info.Reserved2[7] = 9;
  rt::ServerItemToDataInfo(info, &item);
  EXPECT_EQ(info.Flags, rt::kDataPointer);
  EXPECT_EQ(info.PtrValue, &item);
  EXPECT_TRUE(info.Name.empty());
  EXPECT_TRUE(info.StrValue.empty());
  EXPECT_EQ(info.IntValue, 0);
  EXPECT_EQ(info.IntfValue, nullptr);
  // Every byte is compared, since a leftover in reserved space would not show in any named field.
  for (uint8_t b : info.Reserved1) EXPECT_EQ(b, 0);
  for (uint8_t b : info.Reserved2) EXPECT_EQ(b, 0);
}

// The config is a local object, so the end of the test also runs the destructor that deletes the
// three helper objects.
TEST(Records, SystemConfigStartsEmptyAndOwnsItsLists) {
  rt::TSystemConfig config;
  // Compares pointers: the tag must be the shared constant itself, not a string with equal text.
  EXPECT_EQ(config.LayoutTag, rt::kSystemConfigLayout);
  // ASSERT, because the list is dereferenced a few lines below.
  ASSERT_NE(config.WayList, nullptr);
  ASSERT_NE(config.ShortNameList, nullptr);
  ASSERT_NE(config.WordReplace, nullptr);
  EXPECT_TRUE(config.WayList->empty());
  EXPECT_TRUE(config.AppTitle.empty());
  EXPECT_FALSE(config.SingleMarketFlag);
  EXPECT_EQ(config.LockScreenTime, 0);
  EXPECT_EQ(config.ActiveModuleForm, nullptr);
}

}  // namespace
