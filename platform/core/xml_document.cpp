/*
 * Moves XML between bytes and a pugixml tree that holds UTF-8. Loading reads the file, looks for a
 * GBK name in the leading declaration, converts if there is one, then parses. Saving writes the
 * tree as UTF-8 and converts it back when the tree's own declaration names GBK, so that node is
 * the only record of the encoding.
 */
#include "xml_document.h"

#include <algorithm>
#include <sstream>

#include "platform/core/file_bytes.h"
#include "platform/core/gbk.h"

namespace platform {
namespace {

bool isGbkName(std::string_view encoding) {
  for (std::string_view name : {"GBK", "GB2312", "GB18030", "CP936"})
    if (sameTextAscii(encoding, name)) return true;
  return false;
}

std::string position(std::string_view text, std::ptrdiff_t offset) {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
  const auto line = std::count(text.begin(), end, '\n') + 1;
  const auto lineStart = std::find(std::make_reverse_iterator(end), text.rend(), '\n').base();
  return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

}  // namespace

std::string declaredEncoding(std::string_view bytes) {
  // The declaration must be the very first bytes; anything before it gives an empty name.
  if (bytes.substr(0, 5) != "<?xml") return {};
  std::string_view declaration = bytes.substr(0, bytes.find("?>"));
  std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return {};
  at = declaration.find_first_of("\"'", at);
  if (at == std::string_view::npos) return {};
  // The value ends at the same kind of quote that opened it.
  std::size_t end = declaration.find(declaration[at], at + 1);
  if (end == std::string_view::npos) return {};
  return std::string(declaration.substr(at + 1, end - at - 1));
}

void parseXml(pugi::xml_document& document, std::string_view bytes, std::string_view source) {
  const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments;
  std::string converted;
  pugi::xml_encoding encoding = pugi::encoding_auto;
  if (isGbkName(declaredEncoding(bytes))) {
    converted = fromGbk(bytes);
    // The view now points into converted, which must live until the error position below is worked
    // out.
    bytes = converted;
    encoding = pugi::encoding_utf8;
  }
  pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size(), options, encoding);
  if (!result)
    throw XmlError(std::string(source) + ": " + position(bytes, result.offset) + ": " + result.description());
}

void loadXmlFile(pugi::xml_document& document, const std::filesystem::path& file) {
  std::optional<std::string> bytes = readFileBytes(file);
  if (!bytes) throw XmlError(file.string() + ": cannot read the file");
  parseXml(document, *bytes, file.string());
}

std::string xmlBytes(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  std::string text = out.str();
  pugi::xml_node declaration = document.first_child();
  // An empty document yields a null node here, which is no declaration, so its text stays UTF-8.
  if (declaration.type() == pugi::node_declaration && isGbkName(declaration.attribute("encoding").value()))
    return toGbk(text);
  return text;
}

void saveXmlFile(const pugi::xml_document& document, const std::filesystem::path& file) {
  if (!writeFileBytes(file, xmlBytes(document))) throw XmlError(file.string() + ": cannot write the file");
}

}  // namespace platform
