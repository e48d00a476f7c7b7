/*
 * Checks that OnDemandLibrary's exception names the missing library or function, and that a
 * function it finds can be called.
 */
#include "platform/core/on_demand_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace platform {
namespace {

using ::testing::HasSubstr;

// Returns the exception's text, or a fixed phrase when nothing is thrown, so an unexpected success
// fails the caller's comparison.
std::string failureOf(OnDemandLibrary& library, const char* function) {
  try {
    library.function<void()>(function);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no failure";
}

TEST(OnDemandLibrary, SaysWhichLibraryOrFunctionIsMissing) {
  OnDemandLibrary missing("libno_such_library.so");
  // Only the start is compared, because the reason follows the colon.
  EXPECT_THAT(failureOf(missing, "anything"), HasSubstr("cannot load libno_such_library.so: "));

  // Found next to the program's own libraries, as the bare name asks.
  OnDemandLibrary core("libplatformcore.so");
  EXPECT_EQ(failureOf(core, "no_such_function"), "cannot find no_such_function in libplatformcore.so");
  EXPECT_EQ(core.function<decltype(std::strlen)>("strlen")("four"), 4u);
}

}  // namespace
}  // namespace platform
