#pragma once
// XML documents over pugixml, with the system's GBK files understood.
//
// Inside, a document is always UTF-8. When the bytes declare encoding "GBK",
// "GB2312", "GB18030" or "CP936" (case ignored), they are converted from GBK
// before parsing, and saving converts them back, so the file keeps its
// declaration and its encoding. Other files are parsed as pugixml detects
// them (UTF-8 without a declaration). Declarations and comments are kept, so
// a document read and saved again keeps them.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace platform {

// A document that cannot be read, parsed or written; the message names the
// file, and for a parse error the line and column.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The encoding named in the bytes' leading declaration, or empty.
std::string declaredEncoding(std::string_view bytes);

// Parses bytes (a file's content or a text received); source names them in errors.
void parseXml(pugi::xml_document& document, std::string_view bytes, std::string_view source = "XML text");
void loadXmlFile(pugi::xml_document& document, const std::filesystem::path& file);
// The document as bytes in the encoding its declaration names.
std::string xmlBytes(const pugi::xml_document& document);
// Writes the document (through a temporary file, see file_bytes.h).
void saveXmlFile(const pugi::xml_document& document, const std::filesystem::path& file);

}  // namespace platform
