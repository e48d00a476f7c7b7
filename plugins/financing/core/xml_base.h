#pragma once
// The dictionary file: one XML document whose root (any name) holds the
// sections "Dict", "String", "Grid" and "FunctionCode". Items are the
// sections' child elements and entries the items' children; only attributes
// count. Each manager class reads its own copy of the document.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace loanwell {

// A dictionary that is missing, cannot be parsed, or holds a value that
// cannot be read; the text says which file and what.
class EDictionaryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The plug-in's word replacement, applied to texts as they are read.
using TWordReplacer = std::function<std::string(const std::string&)>;

// Bytes to parse instead of a file.
struct TDictionaryBytes {
  std::string_view bytes;
  std::string source;  // names them in errors
};

class TXMLBase {
 public:
  // A blank name means "DictData.dat" in the host program's folder.
  explicit TXMLBase(const std::string& fileName);
  explicit TXMLBase(const TDictionaryBytes& content);
  virtual ~TXMLBase() = default;
  TXMLBase(const TXMLBase&) = delete;
  TXMLBase& operator=(const TXMLBase&) = delete;

  const std::string& FileName() const { return fileName_; }
  // The file name, or what names the bytes.
  const std::string& Source() const { return source_; }
  // The whole document back to its file, or to another (a blank name: its own).
  void Save();
  void SaveAs(const std::string& fileName);
  // The root's child of that name, created in memory when missing.
  pugi::xml_node FindSection(const char* name);

 protected:
  pugi::xml_document document_;
  pugi::xml_node root_;
  std::string fileName_;
  std::string source_;

 private:
  void parse(std::string_view bytes, const std::string& source);
};

}  // namespace loanwell
