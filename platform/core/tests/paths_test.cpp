/*
 * Checks the path helpers: finding the folder of the program or of the module that holds an
 * address, adding a final slash, turning Windows file names into local ones, and creating nested
 * folders. The folder checks depend on where the build puts the test program and the platform
 * library.
 */
#include "platform/core/paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/core/tests/temp_folder.h"

namespace platform {
namespace {

TEST(Paths, ProgramAndModuleFolders) {
  const std::string program = programFolder();
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(program.back(), '/');
  EXPECT_TRUE(std::filesystem::exists(program + "platform_core_tests"));
  // The platform library is built beside the program; a code address of this
  // program answers the program folder; libm lives elsewhere.
  EXPECT_EQ(moduleFolder(reinterpret_cast<const void*>(&programFolder)), program);
  EXPECT_TRUE(std::filesystem::exists(moduleFolder(reinterpret_cast<const void*>(&programFolder)) +
                                      "libplatformcore.so"));
  // Static, so that its address lies in the program's own image; a stack address would belong to
  // no module file.
  static int local = 0;
  EXPECT_EQ(moduleFolder(&local), program);
  // cos is overloaded, so the cast picks the double version before its address is taken.
  const std::string libm = moduleFolder(reinterpret_cast<const void*>(static_cast<double (*)(double)>(&::cos)));
  EXPECT_FALSE(libm.empty());
  EXPECT_NE(libm, program);
  EXPECT_EQ(moduleFolder(nullptr), "");
}

TEST(Paths, TrailingSeparatorAndFileNames) {
  struct Case {
    const char* in;
    const char* withSeparator;
  } folders[] = {{"/a/b", "/a/b/"}, {"/a/b/", "/a/b/"}, {"", ""}, {"/", "/"}};
  // An empty path stays empty, since a slash added to it would name the root folder.
  for (const Case& c : folders) EXPECT_EQ(withTrailingSeparator(c.in), c.withSeparator) << c.in;

  struct Name {
    const char* in;
    const char* local;
  } names[] = {
      {"Corebay.dll", "Corebay.so"},
      {"Plugins\\Loanwell\\Loanwell.DLL", "Plugins/Loanwell/Loanwell.so"},
      {"Update.exe", "Update"},
      {"Skins\\Skin.xml", "Skins/Skin.xml"},
      {"dll", "dll"},
  };
  // The ending matches in either case, and "dll" without a dot is a plain name that stays.
  for (const Name& n : names) EXPECT_EQ(localFileName(n.in), n.local) << n.in;
}

TEST(Paths, ForceDirectoriesCreatesParents) {
  testing::TempFolder folder;
  EXPECT_TRUE(forceDirectories((folder / "a" / "b" / "c").string()));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b" / "c"));
  EXPECT_TRUE(forceDirectories((folder / "a").string()));
  testing::writeBytes(folder / "file", "x");
  // A regular file stands where a parent folder is needed, so creation fails.
  EXPECT_FALSE(forceDirectories((folder / "file" / "sub").string()));
}

}  // namespace
}  // namespace platform
