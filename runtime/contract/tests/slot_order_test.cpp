// Modules call operations by slot: a declaration moved in a header would make
// every module built against it call the wrong operation without any error.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/contract/main_window_service.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/module_service.h"
#include "runtime/contract/receiver_interfaces.h"
#include "runtime/contract/service_module_interfaces.h"
#include "runtime/contract/skin_service.h"
#include "runtime/contract/tcp_service.h"

namespace {

// An Itanium member pointer to a virtual operation holds 1 + its byte offset in the table.
template <class C, class F>
int slotOf(F C::*operation) {
  // An Itanium member pointer is two words, the function part and the adjustment of the object
  // pointer. The build stops here if the size differs, since the decoding below would then have no
  // meaning.
  static_assert(sizeof(operation) == 2 * sizeof(std::ptrdiff_t));
  // raw[0] is the function part, the only one used; raw[1] is the adjustment.
  std::ptrdiff_t raw[2];
  // C++ has no cast from a member pointer to an integer, so the bytes are copied out.
  std::memcpy(raw, &operation, sizeof raw);
  // For a non-virtual operation the first word is a code address, which is even, while 1 plus a
  // table offset is odd. The answer -1 matches no expected slot, so an operation that loses its
  // virtual fails the test.
  if ((raw[0] & 1) == 0) return -1;  // not virtual
  // Takes off the 1 and divides by the size of a table entry. With 8-byte pointers, slot 3 is at
  // offset 24 and is stored as 25: (25 - 1) / 8 = 3.
  return static_cast<int>((raw[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)));
}

// One row of the table: the name shown on failure, the slot found in the headers as compiled and
// the slot that modules rely on.
struct SlotCase {
  std::string operation;
  int slot;
  int expected;
};

// SLOT(IModule, GetModuleName, 3) gives the text "IModule::GetModuleName", the slot of that
// operation and 3. The name must not be overloaded, or the compiler could not tell which operation
// is meant.
#define SLOT(I, op, n) SlotCase{#I "::" #op, slotOf(&rt::I::op), n}

// The expected numbers are the contract, so a failure normally means that the header has to go
// back to its old order, not that the number should be edited. If an operation were inserted
// before ITCPService::Connect, Connect would move from 8 to 9 and a module built earlier would
// reach the new operation through slot 8.
TEST(SlotOrder, EveryOperationSitsInItsSlot) {
  // IInterface fills slots 0 to 2, so the first operation of each interface derived from it is at
  // 3. A new operation belongs at the end of its interface, with a row here. A virtual destructor
  // would also shift what follows it, by two slots under this ABI. ISetInModuleService is held by
  // two placeholders, at 3 and 12: adding or removing an operation between them moves the second.
  const std::vector<SlotCase> cases = {
      SLOT(IInterface, QueryInterface, 0), SLOT(IInterface, AddRef, 1), SLOT(IInterface, Release, 2),
      SLOT(IModule, GetModuleName, 3),
      SLOT(IModuleFrame, GetFormClass, 3), SLOT(IModuleFrame, Activate, 4), SLOT(IModuleFrame, UnusedSlot5, 5),
      SLOT(IModuleFrame, Resize, 6), SLOT(IModuleFrame, GetTradeState, 7), SLOT(IModuleFrame, GetNews, 8),
      SLOT(IModuleFrame, GetGroupName, 9), SLOT(IModuleFrame, GetEnabled, 10), SLOT(IModuleFrame, GetVisible, 11),
      SLOT(IModuleFrame, GetTradeTypeID, 12),
      SLOT(IModuleNews, GetNewsList, 3), SLOT(IModuleNews, GetNewsText, 4), SLOT(IModuleNews, ShowNews, 5),
      SLOT(IModuleLogin, Login, 3), SLOT(IModuleLogin, IsLoginFatal, 4), SLOT(IModuleLogin, GetLoginError, 5),
      SLOT(IModuleMenu, GetMenuCount, 3), SLOT(IModuleMenu, MenuClick, 4), SLOT(IModuleMenu, GetMenuItem, 5),
      SLOT(IModuleCommand, ExecuteCommand, 3),
      SLOT(ISetInModuleService, UnusedSlot3, 3), SLOT(ISetInModuleService, UnusedSlot12, 12),
      SLOT(ITCP_RecvNotify, RecvPacket, 3),
      SLOT(ITCP_PacketCache, ModuleRegistered, 3), SLOT(ITCP_PacketCache, CachePacket, 4),
      SLOT(ITCP_PacketSize, GetHeaderSize, 3), SLOT(ITCP_PacketSize, GetRecordSize, 4),
      SLOT(ITCP_PacketFilter, FilterSendPacket, 3), SLOT(ITCP_PacketFilter, FilterRecvPacket, 4),
      SLOT(ITCP_StateNotify, StateChanged, 3),
      SLOT(ITCP_LoginPacket, BuildLoginPacket, 3),
      SLOT(ITCP_KeepOnLine, BuildKeepOnLinePacket, 3),
      SLOT(ITCPService, RegisterProtocols, 3), SLOT(ITCPService, RegisterProtocol, 4),
      SLOT(ITCPService, UnregisterModule, 5), SLOT(ITCPService, AddServiceModule, 6),
      SLOT(ITCPService, RemoveServiceModule, 7), SLOT(ITCPService, Connect, 8), SLOT(ITCPService, GetConnected, 9),
      SLOT(ITCPService, Disconnect, 10), SLOT(ITCPService, GetPacket, 11), SLOT(ITCPService, PostLocalPacket, 12),
      SLOT(ITCPService, SendAndWait, 13), SLOT(ITCPService, CancelWait, 14), SLOT(ITCPService, SendPacket, 15),
      SLOT(ITCPService, NotifyState, 16), SLOT(ITCPService, GetLastError, 17), SLOT(ITCPService, GetServerTime, 18),
      SLOT(ITCPService, SetServerTime, 19), SLOT(ITCPService, GetAutoReconnect, 20),
      SLOT(ITCPService, SetAutoReconnect, 21), SLOT(ITCPService, GetRecordSize, 22),
      SLOT(ITCPService, GetServerItem, 23),
      SLOT(IModuleService, RegisterModule, 3), SLOT(IModuleService, UnregisterModule, 4),
      SLOT(IModuleService, RegisterFrame, 5), SLOT(IModuleService, FindFrame, 6),
      SLOT(IModuleService, GetTCPService, 7), SLOT(IModuleService, GetHostItem, 8),
      SLOT(IModuleService, FindModule, 9), SLOT(IModuleService, SendCommand, 10), SLOT(IModuleService, GetData, 11),
      SLOT(IModuleService, GetParam, 12), SLOT(IModuleService, SetData, 13), SLOT(IModuleService, SetParam, 14),
      SLOT(IModuleService, ShowInfo, 15), SLOT(IModuleService, ShowSuccess, 16), SLOT(IModuleService, ShowError, 17),
      SLOT(IModuleService, ShowWarning, 18), SLOT(IModuleService, ShowQuestion, 19),
      SLOT(IModuleService, ShowStatusText, 20), SLOT(IModuleService, ShowWait, 21),
      SLOT(IModuleService, HideWait, 22), SLOT(IModuleService, NotifyEx, 23), SLOT(IModuleService, Notify, 24),
      SLOT(IModuleService, NotifyText, 25), SLOT(IModuleService, LogInfo, 26), SLOT(IModuleService, LogError, 27),
      SLOT(IModuleService, LogDebug, 28), SLOT(IModuleService, ShowProgress, 29),
      SLOT(IModuleService, GetAppPath, 30), SLOT(IModuleService, GetModulesPath, 31),
      SLOT(IModuleService, GetPluginsPath, 32), SLOT(IModuleService, GetUserPath, 33),
      SLOT(IModuleService, GetResourcePath, 34), SLOT(IModuleService, GetNewsPath, 35),
      SLOT(IModuleService, GetDataPath, 36), SLOT(IModuleService, GetReserved1, 37),
      SLOT(IModuleService, GetApplication, 38), SLOT(IModuleService, GetScreen, 39),
      SLOT(IModuleService, GetVersion, 40), SLOT(IModuleService, GetReserved2, 41),
      SLOT(IModuleService, GetSkinService, 42), SLOT(IModuleService, GetMessageService, 43),
      SLOT(IModuleService, GetMainWindowService, 44), SLOT(IModuleService, GetSetInService, 45),
      SLOT(IModuleService, GetTradeDateTime, 46), SLOT(IModuleService, SetTradeDateTime, 47),
      SLOT(IModuleService, GetHostFlag, 48), SLOT(IModuleService, SetHostFlag, 49),
      SLOT(IModuleService, GetHostText, 50), SLOT(IModuleService, SetHostText, 51),
      SLOT(IModuleService, SetSystemConfig, 52), SLOT(IModuleService, GetSystemConfig, 53),
      SLOT(IModuleService, GetRunParams, 54), SLOT(IModuleService, SetRunParams, 55),
      SLOT(IModuleService, RunAction, 56), SLOT(IModuleService, MaximizeScreen, 57),
      SLOT(IModuleService, RestoreScreen, 58), SLOT(IModuleService, SendMainMessage, 59),
      SLOT(IMessageService, RegisterMessages, 3), SLOT(IMessageService, RegisterMessage, 4),
      SLOT(IMessageService, UnregisterWindow, 5), SLOT(IMessageService, Send, 6), SLOT(IMessageService, Post, 7),
      SLOT(IMessageService, SendEx, 8), SLOT(IMessageService, PostEx, 9),
      SLOT(ISkinService, ApplySkin, 3), SLOT(ISkinService, GetColor, 4),
      SLOT(IMainWindowService, AddImage, 3), SLOT(IMainWindowService, GetActionList, 4),
      SLOT(IMainWindowService, GetImageList, 5), SLOT(IMainWindowService, GetMainMenu, 6),
  };
  // EXPECT checks every row even after a failure, and the pattern helps to find the cause: two
  // swapped neighbours give two failures, while an insertion gives a run of them from that point
  // to the end of the interface.
  for (const SlotCase& c : cases) EXPECT_EQ(c.slot, c.expected) << c.operation;
}

}  // namespace
