#pragma once
// A dictionary section read into item records, one per child element of the
// section, in file order.
#include <memory>
#include <string>

#include "plugins/financing/core/base_list.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"
#include "plugins/financing/core/dict_records.h"
#include "plugins/financing/core/xml_attributes.h"
#include "plugins/financing/core/xml_base.h"

namespace loanwell {

template <class Info>
class TXMLManager : public TXMLBase {
 public:
  int32_t Count() const { return items_.Count(); }
  const Info* Item(int32_t index) const { return items_.Get(index); }

 protected:
  template <class Source>
  TXMLManager(const Source& source, TWordReplacer replace) : TXMLBase(source), replace_(std::move(replace)) {}

  std::string ReplaceWord(const std::string& text) const { return replace_ ? replace_(text) : text; }
  // Appends a record per item of the section; readEntry fills one entry from its element.
  template <class ReadEntry>
  void LoadSection(const char* name, ReadEntry readEntry) {
    for (pugi::xml_node item : FindSection(name).children()) {
      if (item.type() != pugi::node_element) continue;
      auto info = std::make_unique<Info>();
      info->Code = TextAttribute(item, "Code");
      info->Name = TextAttribute(item, "Name");
      info->AllowEdit = AllowEditAttribute(item, source_);
      info->Node = item;
      ReadEntries(*info, readEntry);
      items_.Add(info.release());
    }
  }
  template <class ReadEntry>
  static void ReadEntries(Info& info, ReadEntry readEntry) {
    info.Items.clear();
    for (pugi::xml_node entry : info.Node.children())
      if (entry.type() == pugi::node_element) info.Items.push_back(readEntry(entry));
    info.Count = static_cast<int32_t>(info.Items.size());
  }
  // The first item of that code, ignoring case; none for a blank code.
  Info* FindByCode(const std::string& code) const {
    if (platform::Trim(code).empty()) return nullptr;
    for (int32_t i = 0; i < items_.Count(); ++i)
      if (platform::sameTextAscii(items_.Get(i)->Code, code)) return items_.Get(i);
    return nullptr;
  }

  TBaseList<Info> items_{true};

 private:
  TWordReplacer replace_;
};

}  // namespace loanwell
