/*
 * Loads dictionary items while an object is constructed and answers lookups from them. There are
 * two ways of falling back: FindInfo takes a whole item from the first dictionary that has it,
 * while GetValue goes on to the fallback for a single missing key. So for an item with key A here
 * and keys A and B in the fallback, GetValue finds B, but GetPairs lists A alone. GetBool and
 * GetInt only convert what GetValue returns.
 */
#include "plugins/financing/core/dict_xml.h"

#include "platform/core/format.h"
#include "platform/core/string_list.h"
#include "platform/core/text_to_number.h"

namespace loanwell {

TDictXML::TDictXML(const std::string& fileName, TWordReplacer replace) : TXMLManager(fileName, std::move(replace)) {
  Load("Dict");
}

TDictXML::TDictXML(const TDictionaryBytes& content, TWordReplacer replace) : TXMLManager(content, std::move(replace)) {
  Load("Dict");
}

void TDictXML::Load(const char* section) {
  LoadSection(section, [this](const pugi::xml_node& entry) {
    // Code is kept as read, so word replacement never changes the keys that lookups compare.
    return TDictItem{TextAttribute(entry, "Code"), ReplaceWord(TextAttribute(entry, "Desc"))};
  });
}

const TDictInfo* TDictXML::FindInfo(const std::string& code) const {
  if (const TDictInfo* info = FindByCode(code)) return info;
  return fallback_ ? fallback_->FindInfo(code) : nullptr;
}

bool TDictXML::FindItem(const std::string& code, const TDictInfo*& item) const {
  item = FindInfo(code);
  return item != nullptr;
}

bool TDictXML::HasItem(const std::string& code) const { return FindInfo(code) != nullptr; }

// Entries are walked from the end: with a=1 and a later A=2, key "a" gives 2. The key itself is
// not trimmed, so one with outer blanks matches nothing.
std::string TDictXML::GetValue(const std::string& item, const std::string& key, const std::string& defaultValue) const {
  if (const TDictInfo* info = FindByCode(item))
    for (auto entry = info->Items.rbegin(); entry != info->Items.rend(); ++entry)
      if (platform::sameTextAscii(platform::Trim(entry->Code), key)) return entry->Desc;
  return fallback_ ? fallback_->GetValue(item, key, defaultValue) : defaultValue;
}

bool TDictXML::GetBool(const std::string& item, const std::string& key, bool defaultValue) const {
  // A text that is present but does not convert gives defaultValue; the fallback's text is not
  // tried in its place.
  return platform::TryStrToBool(GetValue(item, key, "")).value_or(defaultValue);
}

int32_t TDictXML::GetInt(const std::string& item, const std::string& key, int32_t defaultValue) const {
  return platform::StrToIntDef(GetValue(item, key, ""), defaultValue);
}

void TDictXML::GetValues(const std::string& item, platform::StringList* codes, platform::StringList* descs) const {
  const TDictInfo* info = FindInfo(item);
  // Tested before the clearing, so a missing item leaves both lists as they were, whereas GetPairs
  // and GetDescList then return an empty list.
  if (!codes || !descs || !info) return;
  codes->clear();
  descs->clear();
  for (const TDictItem& entry : info->Items) {
    codes->add(platform::Trim(entry.Code));
    descs->add(platform::Trim(entry.Desc));
  }
}

void TDictXML::GetPairs(const std::string& item, platform::StringList& list) const {
  list.clear();
  if (const TDictInfo* info = FindInfo(item))
    for (const TDictItem& entry : info->Items)
      list.add(platform::Format("%s=%s", platform::Trim(entry.Code), platform::Trim(entry.Desc)));
}

void TDictXML::GetDescList(const std::string& item, platform::StringList& list) const {
  list.clear();
  if (const TDictInfo* info = FindInfo(item))
    for (const TDictItem& entry : info->Items) list.add(platform::Trim(entry.Desc));
}

TStringXML::TStringXML(const std::string& fileName, TWordReplacer replace) : TDictXML(fileName, std::move(replace)) {
  // The base constructor has already loaded "Dict", which is what puts its items ahead of these.
  Load("String");
}

TStringXML::TStringXML(const TDictionaryBytes& content, TWordReplacer replace) : TDictXML(content, std::move(replace)) {
  Load("String");
}

}  // namespace loanwell
