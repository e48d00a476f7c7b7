/*
 * Drives IniFile against real files and checks both what it reads and the exact bytes it leaves on
 * disk. Tests on the fixture start from a GBK file with mixed line endings, comments, a repeated
 * key and no final line break; the others write their own small files. Where a write must be
 * proved to have reached the disk, the file is read as raw bytes or through a second IniFile.
 */
#include "platform/core/ini_file.h"

#include <gtest/gtest.h>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"

namespace platform {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// GBK bytes: "交易" is BD BB D2 D7; "癩" is B0 5D, its second byte being ']'.
const std::string kFixture =
    "; written by hand\r\n"
    "orphan=before any section\r\n"
    "[System]\r\n"
    "AppTitle = \xBD\xBB\xD2\xD7 \r\n"
    "Url=http://a/b?x=1\r\n"
    "Dup=first\r\n"
    "; a comment inside\r\n"
    "Dup=second\r\n"
    "\r\n"
    "[\xB0\x5D]\r\n"
    "Key=\xCB\xCE\xCC\xE5\r\n"
    "[Foreign]\n"
    "odd line without equals\n"
    "Last=1";

// GoogleTest builds a new fixture object for each test, so each one gets its own folder and an
// unchanged copy of the file, and may write to it freely.
class IniFileTest : public ::testing::Test {
 protected:
  // Members are initialized before this body runs, so the folder exists and file_ is set when the
  // bytes are written.
  IniFileTest() { writeBytes(file_, kFixture); }
  TempFolder folder_;
  // Must stay declared after folder_: members are initialized in declaration order, and this path
  // is built from it.
  std::filesystem::path file_ = folder_ / "Config.ini";
};

TEST_F(IniFileTest, ReadsNamesWithoutCaseAndValuesAfterTheFirstEquals) {
  IniFile ini(file_);
  EXPECT_EQ(ini.readString("SYSTEM", "apptitle"), "交易");
  EXPECT_EQ(ini.readString("system", "URL"), "http://a/b?x=1");
  // Of two lines with the same key, the first one answers.
  EXPECT_EQ(ini.readString("System", "Dup"), "first");
  // The second byte of this name equals ']', so a header cut at the first such byte would give a
  // broken name and this lookup would miss.
  EXPECT_EQ(ini.readString("癩", "key"), "宋体");
  EXPECT_EQ(ini.readString("Foreign", "last"), "1");
  EXPECT_EQ(ini.readString("System", "orphan", "none"), "none");
  EXPECT_EQ(ini.readString("System", "Missing", "dflt"), "dflt");
  EXPECT_EQ(ini.readString("Nowhere", "AppTitle", "dflt"), "dflt");
  EXPECT_TRUE(ini.sectionExists("foreign"));
  EXPECT_FALSE(ini.sectionExists("Nowhere"));
  EXPECT_TRUE(ini.valueExists("SYSTEM", "url"));
  // A comment line inside a section is not a key, even when asked for by its full text.
  EXPECT_FALSE(ini.valueExists("System", "; a comment inside"));
}

TEST_F(IniFileTest, ReadsSectionsWholeAndByPosition) {
  IniFile ini(file_);
  // Names come in file order with the file's spelling, and a repeated key is listed each time it
  // occurs.
  EXPECT_EQ(ini.readSection("system"), (std::vector<std::string>{"AppTitle", "Url", "Dup", "Dup"}));
  EXPECT_EQ(ini.readSectionLines("System").lines(),
            (std::vector<std::string>{"AppTitle=交易", "Url=http://a/b?x=1", "Dup=first", "Dup=second"}));
  // The second Dup gives "first" again, as a lookup by name would, although its own line holds
  // "second". The lines above are the way to see both.
  EXPECT_EQ(ini.readSectionValues("System"),
            (std::vector<std::string>{"交易", "http://a/b?x=1", "first", "first"}));
  EXPECT_TRUE(ini.readSectionValues("Nowhere").empty());
  // A line without an equals sign is left out of the section's lines.
  EXPECT_EQ(ini.readSectionLines("Foreign").lines(), (std::vector<std::string>{"Last=1"}));
  std::vector<std::pair<std::string, std::vector<std::string>>> all;
  // Flattened into pairs so that one comparison covers the order of the sections, their names and
  // their lines.
  for (const IniSection& section : ini.readSections()) all.emplace_back(section.name, section.lines.lines());
  EXPECT_EQ(all, (std::vector<std::pair<std::string, std::vector<std::string>>>{
                     {"System", {"AppTitle=交易", "Url=http://a/b?x=1", "Dup=first", "Dup=second"}},
                     {"癩", {"Key=宋体"}},
                     {"Foreign", {"Last=1"}}}))
      << "keys before the first section belong to none";
}

TEST_F(IniFileTest, WritingKeepsEveryOtherLineAndByte) {
  IniFile ini(file_);
  // The key keeps the spelling it has in the file, not the caller's, and the blanks around the
  // equals sign and after the old value go.
  ASSERT_TRUE(ini.writeString("system", "APPTITLE", "新标题"));
  // A new key goes after the section's last key line, ahead of the blank line that parts it from
  // the next section.
  ASSERT_TRUE(ini.writeInteger("System", "Width", 1000));
  // The last line has no line break, so one must be added before the new key, or the two would run
  // together as "Last=1Flag=1". Lines that end in a bare line feed stay that way.
  ASSERT_TRUE(ini.writeBool("foreign", "Flag", true));
  // A section that does not exist is added at the end of the file together with its first key.
  ASSERT_TRUE(ini.writeBool("New", "Off", false));
  const std::string expected =
      "; written by hand\r\n"
      "orphan=before any section\r\n"
      "[System]\r\n"
      "AppTitle=" + toGbk("新标题") + "\r\n"
      "Url=http://a/b?x=1\r\n"
      "Dup=first\r\n"
      "; a comment inside\r\n"
      "Dup=second\r\n"
      "Width=1000\r\n"
      "\r\n"
      "[\xB0\x5D]\r\n"
      "Key=\xCB\xCE\xCC\xE5\r\n"
      "[Foreign]\n"
      "odd line without equals\n"
      "Last=1\r\n"
      "Flag=1\r\n"
      "[New]\r\n"
      "Off=0\r\n";
  EXPECT_EQ(readBytes(file_), expected);
  // A second object has to read the file itself, so these answers cannot come from what the first
  // one holds in memory.
  IniFile again(file_);
  EXPECT_EQ(again.readString("System", "AppTitle"), "新标题");
  EXPECT_EQ(again.readInteger("SYSTEM", "width", 0), 1000);
}

// A file that ends without a line break keeps its last byte when the new
// key goes into an earlier section.
TEST(IniFile, WritingEarlierDoesNotAddALineBreakAtTheEnd) {
  TempFolder folder;
  writeBytes(folder / "w.ini", "[A]\r\nx=1\r\n[B]\r\ny=2");
  IniFile ini(folder / "w.ini");
  // The key lands at the end of [A], while the unfinished last line of [B] must come out as it
  // was.
  ASSERT_TRUE(ini.writeString("A", "z", "3"));
  EXPECT_EQ(readBytes(folder / "w.ini"), "[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=2");
}

// Editors that save "UTF-8" put a byte-order mark first: the file is UTF-8
// then, read and written as such, and its first section is still found.
TEST(IniFile, FileWithAUtf8ByteOrderMarkIsUtf8) {
  TempFolder folder;
  const std::string bom = "\xEF\xBB\xBF";
  writeBytes(folder / "Config.ini", bom + "[System]\r\nAppTitle=交易\r\n");
  IniFile ini(folder / "Config.ini");
  EXPECT_EQ(ini.readString("System", "AppTitle"), "交易");
  ASSERT_TRUE(ini.writeInteger("System", "DefaultWidth", 800));
  ASSERT_TRUE(ini.writeString("System", "MarketName", "市场"));
  // The mark stays once at the front, and the new Chinese value is stored as UTF-8 instead of GBK.
  EXPECT_EQ(readBytes(folder / "Config.ini"),
            bom + "[System]\r\nAppTitle=交易\r\nDefaultWidth=800\r\nMarketName=市场\r\n");
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey) {
  IniFile ini(file_);
  // The section goes with its comment and blank line, up to the next header; the lines before it
  // stay.
  ASSERT_TRUE(ini.eraseSection("SYSTEM"));
  ASSERT_TRUE(ini.deleteKey("foreign", "LAST"));
  // Deleting a key or section that is not there counts as success, since the wanted state already
  // holds.
  ASSERT_TRUE(ini.deleteKey("foreign", "never there"));
  ASSERT_TRUE(ini.eraseSection("never there"));
  EXPECT_FALSE(ini.sectionExists("System"));
  EXPECT_EQ(readBytes(file_),
            "; written by hand\r\n"
            "orphan=before any section\r\n"
            "[\xB0\x5D]\r\n"
            "Key=\xCB\xCE\xCC\xE5\r\n"
            "[Foreign]\n"
            "odd line without equals\n");
}

TEST_F(IniFileTest, AWriteNeverUndoesAnotherWriter) {
  IniFile host(file_);
  IniFile dialog(file_);
  ASSERT_TRUE(dialog.writeInteger("System", "LockScreenTime", 5));
  // This object was made before the dialog's write. Writing back a copy of the file from that time
  // would drop LockScreenTime, so the change has to be applied to the file as it is now.
  ASSERT_TRUE(host.writeInteger("System", "DefaultWidth", 800));
  ASSERT_TRUE(host.deleteKey("Foreign", "Last"));
  IniFile reread(file_);
  EXPECT_EQ(reread.readInteger("System", "LockScreenTime", 0), 5);
  EXPECT_EQ(reread.readInteger("System", "DefaultWidth", 0), 800);
  EXPECT_FALSE(reread.valueExists("Foreign", "Last"));
  EXPECT_EQ(reread.readString("System", "AppTitle"), "交易");
}

// Integers accept the hex forms $1F and 0x10, floats do not, so those rows give 31 and 16 but
// 0.25. 99999999999 is too large for int32_t and gives the default, yet reads as a float. Text
// after the digits, as in 12ab, spoils the whole value.
TEST(IniFile, BadOrMissingNumbersGiveTheDefault) {
  TempFolder folder;
  writeBytes(folder / "t.ini",
             "[N]\ndec=42\nneg=-7\nhex=$1F\nhex0x=0x10\nblank=\nword=abc\ntrail=12ab\n"
             "huge=99999999999\nfloat=1.5\nbool2=2\nboolTrue=True\n");
  IniFile ini(folder / "t.ini");
  struct Case {
    const char* key;
    int32_t integer;  // with default -1
    bool boolean;     // with default true
    double number;    // with default 0.25
  } cases[] = {
      {"dec", 42, true, 42},        {"neg", -7, true, -7},       {"hex", 31, true, 0.25},
      {"hex0x", 16, true, 0.25},    {"blank", -1, true, 0.25},   {"word", -1, true, 0.25},
      {"trail", -1, true, 0.25},    {"huge", -1, true, 99999999999.0}, {"float", -1, true, 1.5},
      {"bool2", 2, true, 2},        {"boolTrue", -1, true, 0.25}, {"missing", -1, true, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ini.readInteger("n", c.key, -1), c.integer);
    // With true as the default, a row cannot tell a value read as true from a fallback. The two
    // checks after the loop separate them: "word" follows a false default, and 0 overrides a true
    // one.
    EXPECT_EQ(ini.readBool("n", c.key, true), c.boolean);
    EXPECT_DOUBLE_EQ(ini.readFloat("n", c.key, 0.25), c.number);
  }
  EXPECT_FALSE(ini.readBool("n", "word", false));
  writeBytes(folder / "z.ini", "[N]\nzero=0\n");
  EXPECT_FALSE(IniFile(folder / "z.ini").readBool("N", "zero", true));
}

TEST(IniFile, MissingFileReadsEmptyAndIsCreatedOnWrite) {
  TempFolder folder;
  IniFile ini(folder / "none.ini");
  // A missing file is no error for reading: each read gives its default or an empty result.
  EXPECT_EQ(ini.readInteger("System", "DefaultWidth", 1000), 1000);
  EXPECT_TRUE(ini.readSectionLines("System").empty());
  ASSERT_TRUE(ini.writeString("System", "AppTitle", "交易"));
  EXPECT_EQ(readBytes(folder / "none.ini"), "[System]\r\nAppTitle=\xBD\xBB\xD2\xD7\r\n");
}

TEST(IniFile, RefusesWritesThatWouldBreakTheFileOrLoseIt) {
  TempFolder folder;
  const std::string original = "[A]\r\nk=v\r\n";
  writeBytes(folder / "a.ini", original);
  IniFile ini(folder / "a.ini");
  // A value with line breaks would put a new section and key into the file.
  EXPECT_FALSE(ini.writeString("A", "k", "x\r\n[Admin]\r\nRoot=1"));
  EXPECT_FALSE(ini.writeString("A]\r\n[B", "k", "v"));
  // Read back, the line "k=j=v" would be key "k" with value "j=v", since the first equals sign
  // ends the name.
  EXPECT_FALSE(ini.writeString("A", "k=j", "v"));
  EXPECT_FALSE(ini.writeString("A", "", "v"));
  EXPECT_EQ(readBytes(folder / "a.ini"), original);

  // No folder to create the file in: the write fails and memory stays as the file.
  IniFile homeless(folder / "missing" / "a.ini");
  EXPECT_FALSE(homeless.writeString("A", "k", "v"));
  EXPECT_FALSE(homeless.valueExists("A", "k"));

  // A path that cannot be read is never overwritten.
  std::filesystem::create_directory(folder / "dir.ini");
  // A directory cannot be read as a file by any user, so this case also holds when the tests run
  // as root, whom file permissions would not stop.
  IniFile unreadable(folder / "dir.ini");
  EXPECT_FALSE(unreadable.writeString("A", "k", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "dir.ini"));
}

}  // namespace
}  // namespace platform
