/*
 * These tests drive the XML loader, the saver and the name look-ups through files in a temporary
 * folder and through strings in memory. The first follows GBK bytes from disk into a UTF-8 tree
 * and back to GBK on disk. The others cover text that stays UTF-8, the place named in a parse
 * error, failures to read or write, and names matched without case.
 */
#include "platform/core/xml_document.h"

#include <gtest/gtest.h>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/core/xml_names.h"

namespace platform {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(XmlDocument, GbkFileRoundTripsInItsOwnEncoding) {
  TempFolder folder;
  // "交易" in GBK; "癩" ends with the byte of ']' and must not confuse anything.
  writeBytes(folder / "in.xml",
             "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
             "<!-- site settings -->\r\n"
             "<Root><Module Name=\"\xBD\xBB\xD2\xD7\" Tip=\"\xB0\x5D\"/></Root>\r\n");
  pugi::xml_document document;
  loadXmlFile(document, folder / "in.xml");
  pugi::xml_node module = document.child("Root").child("Module");
  EXPECT_STREQ(module.attribute("Name").value(), "交易");
  EXPECT_STREQ(module.attribute("Tip").value(), "癩");

  module.append_attribute("Caption") = "资金划转";
  // No encoding is passed: saving takes it from the declaration that loading kept in the tree.
  saveXmlFile(document, folder / "out.xml");
  const std::string saved = readBytes(folder / "out.xml");
  EXPECT_NE(saved.find("encoding=\"gb2312\""), std::string::npos);
  EXPECT_NE(saved.find("<!-- site settings -->"), std::string::npos);
  EXPECT_NE(saved.find("Caption=\"" + toGbk("资金划转") + "\""), std::string::npos);
  EXPECT_EQ(saved.find("资金划转"), std::string::npos);  // no UTF-8 left in a GBK file

  pugi::xml_document again;
  loadXmlFile(again, folder / "out.xml");
  EXPECT_STREQ(again.child("Root").child("Module").attribute("Caption").value(), "资金划转");
}

TEST(XmlDocument, Utf8TextStaysUtf8) {
  pugi::xml_document document;
  parseXml(document, "<Trader><Order action=\"交易\"/></Trader>");
  EXPECT_STREQ(document.first_child().first_child().attribute("action").value(), "交易");
  // Without a declaration there is nothing that asks for GBK, so the GBK bytes must not appear.
  EXPECT_EQ(xmlBytes(document).find(toGbk("交易")), std::string::npos);
}

TEST(XmlDocument, ErrorsNameTheFileAndPlace) {
  TempFolder folder;
  writeBytes(folder / "bad.xml", "<a>\n  <b></a>\n");
  pugi::xml_document document;
  try {
    loadXmlFile(document, folder / "bad.xml");
    FAIL() << "no error";
  } catch (const XmlError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("bad.xml: line 2, column"), std::string::npos) << message;
  }
  EXPECT_THROW(loadXmlFile(document, folder / "missing.xml"), XmlError);
  EXPECT_THROW(saveXmlFile(document, folder / "no" / "such" / "folder.xml"), XmlError);
}

TEST(XmlNames, LookUpsIgnoreCase) {
  pugi::xml_document document;
  // Both elements match "Scheme" whatever their case; the first one wins, hence "default" below.
  parseXml(document, "<Skin><!-- c --><SCHEME ID=\"default\"/><scheme id=\"other\"/></Skin>");
  pugi::xml_node scheme = findChild(document.child("Skin"), "Scheme");
  ASSERT_TRUE(scheme);
  EXPECT_STREQ(findAttribute(scheme, "id").value(), "default");
  EXPECT_FALSE(findChild(document.child("Skin"), "color"));
  EXPECT_FALSE(findAttribute(scheme, "value"));
}

}  // namespace
}  // namespace platform
