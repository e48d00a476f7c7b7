/*
 * Wraps a server group's address in an otherwise blank data record.
 */
#include "runtime/contract/records.h"

namespace rt {

void ServerItemToDataInfo(TDataInfo& info, TServerItem* item) {
  info = TDataInfo{};
  info.Flags = kDataPointer;
  info.PtrValue = item;
}

}  // namespace rt
