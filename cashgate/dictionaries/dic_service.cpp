/*
 * Owns the published service in one slot; publishing frees the old one, so pointers fetched
 * earlier must not be kept.
 */
#include "cashgate/dictionaries/dic_service.h"

namespace cashgate {
namespace {

std::unique_ptr<IDic>& slot() {
  static std::unique_ptr<IDic> published;
  return published;
}

}  // namespace

IDic* DicService() { return slot().get(); }

void PublishDicService(std::unique_ptr<IDic> service) { slot() = std::move(service); }

}  // namespace cashgate
