// Hostile input is full of bytes GBK cannot hold: reporting each one to
// stderr would bury libFuzzer's own output and slow every run.
#include "platform/core/gbk.h"

namespace {

const bool quiet = [] {
  platform::setEncodingLossReporter([](const std::string&) {});
  return true;
}();

}  // namespace
