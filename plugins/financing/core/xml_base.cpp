/*
 * Loads one XML document from a file or from bytes in memory, keeps it in document_, and writes it
 * back with CR LF line ends. Both constructors end in parse, which sets source_ and root_. root_
 * is a handle into document_, so nodes reached through it are valid only while the object lives. A
 * file that cannot be read, parsed or written surfaces as EDictionaryError.
 */
#include "plugins/financing/core/xml_base.h"

#include <filesystem>

#include "platform/core/file_bytes.h"
#include "platform/core/format.h"
#include "platform/core/paths.h"
#include "platform/core/trim.h"
#include "platform/core/xml_document.h"

namespace loanwell {
namespace {

// The document's lines end in CR LF. A line break inside a value is written as a
// character reference, so only the layout's breaks change.
std::string withCrLf(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A lone LF gains a CR and an existing CR LF stays as it is: "a\nb\r\n" becomes "a\r\nb\r\n".
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) out += '\r';
    out += bytes[i];
  }
  return out;
}

}  // namespace

TXMLBase::TXMLBase(const std::string& fileName) {
  fileName_ = platform::Trim(fileName).empty() ? platform::programFolder() + "DictData.dat" : fileName;
  const std::optional<std::string> bytes = platform::readFileBytes(fileName_);
  std::error_code failed;
  if (!bytes || !std::filesystem::is_regular_file(fileName_, failed))
    throw EDictionaryError(platform::Format("%s文件没有找到!", fileName_));
  parse(*bytes, fileName_);
}

TXMLBase::TXMLBase(const TDictionaryBytes& content) { parse(content.bytes, content.source); }

void TXMLBase::parse(std::string_view bytes, const std::string& source) {
  source_ = source;
  try {
    platform::parseXml(document_, bytes, source);
  } catch (const platform::XmlError& error) {
    throw EDictionaryError(platform::Format("配置文件[%s]已损坏,系统无法正常启动!原因:%s", source, error.what()));
  }
  root_ = document_.document_element();
  if (!root_) throw EDictionaryError(platform::Format("配置文件[%s]已损坏,系统无法正常启动!原因:没有根元素", source));
  // The rename is made in memory, so a later save writes the root as Root whatever it was called.
  root_.set_name("Root");
}

void TXMLBase::Save() { SaveAs(fileName_); }

void TXMLBase::SaveAs(const std::string& fileName) {
  const std::string target = platform::Trim(fileName).empty() ? fileName_ : fileName;
  if (!platform::writeFileBytes(target, withCrLf(platform::xmlBytes(document_))))
    throw EDictionaryError(platform::Format("写入文件[%s]失败!", target));
}

pugi::xml_node TXMLBase::FindSection(const char* name) {
  // Looking up a missing section changes the document: the empty element added here goes out with
  // the next save.
  pugi::xml_node section = root_.child(name);
  return section ? section : root_.append_child(name);
}

}  // namespace loanwell
