#pragma once
// The "Dict" section (and, in TStringXML, the "String" section after it):
// texts by item and key. Read-only: the plug-in never changes these texts.
#include <cstdint>
#include <memory>
#include <string>

#include "plugins/financing/core/xml_manager.h"

namespace platform {
class StringList;
}

namespace loanwell {

class TDictXML : public TXMLManager<TDictInfo> {
 public:
  TDictXML(const std::string& fileName, TWordReplacer replace);
  TDictXML(const TDictionaryBytes& content, TWordReplacer replace);

  // Where an item or key missing here is read: the shipped dictionary behind
  // a trader's copy written by an older plug-in.
  void SetFallback(std::unique_ptr<TDictXML> fallback) { fallback_ = std::move(fallback); }

  // The first item of that code (ignoring case); false for a blank code.
  bool FindItem(const std::string& code, const TDictInfo*& item) const;
  bool HasItem(const std::string& code) const;
  // The Desc of the last entry whose trimmed Code equals key (ignoring case),
  // as stored; defaultValue when the item or the entry is missing.
  std::string GetValue(const std::string& item, const std::string& key, const std::string& defaultValue) const;
  // The value as a Boolean ("True", "False" or a number) or an integer;
  // defaultValue when it is missing or does not convert.
  bool GetBool(const std::string& item, const std::string& key, bool defaultValue) const;
  int32_t GetInt(const std::string& item, const std::string& key, int32_t defaultValue) const;
  std::string GetString(const std::string& item, const std::string& key, const std::string& defaultValue) const {
    return GetValue(item, key, defaultValue);
  }
  // Every entry's trimmed Code and Desc, in file order; both lists are cleared
  // first. Nothing happens when the item is missing.
  void GetValues(const std::string& item, platform::StringList* codes, platform::StringList* descs) const;
  // "Code=Desc" per entry, both trimmed.
  void GetPairs(const std::string& item, platform::StringList& list) const;
  // Every entry's trimmed Desc.
  void GetDescList(const std::string& item, platform::StringList& list) const;

 protected:
  // Appends the items of a section.
  void Load(const char* section);

 private:
  // The item here, else the fallback's.
  const TDictInfo* FindInfo(const std::string& code) const;

  std::unique_ptr<TDictXML> fallback_;
};

// The "Dict" items followed by the "String" items: a lookup finds a "Dict"
// item before a "String" item of the same code.
class TStringXML : public TDictXML {
 public:
  TStringXML(const std::string& fileName, TWordReplacer replace);
  TStringXML(const TDictionaryBytes& content, TWordReplacer replace);
};

}  // namespace loanwell
