/*
 * Looks up texts in the string dictionary by section and code; the message class also passes them
 * to the message box. Dictionary and box are held by reference, so both must outlive these
 * objects.
 */
#include "plugins/financing/core/config_sections.h"

#include "platform/core/trim.h"
#include "plugins/financing/core/dict_xml.h"
#include "plugins/financing/core/message_box.h"

namespace loanwell {

TConfigClassBase::TConfigClassBase(const TStringXML& dictionary, std::string section)
    : dictionary_(dictionary), section_(std::move(section)) {}

std::string TConfigClassBase::GetValue(const std::string& name) const {
  if (platform::Trim(section_).empty()) return {};
  // The second name is the default for a missing entry.
  return dictionary_.GetValue(section_, name, name);
}

TMessageClass::TMessageClass(const TStringXML& dictionary, const TMessBoxClass& box)
    : TConfigClassBase(dictionary, "Message"), box_(box) {}

std::string TMessageClass::GetMessage(const std::string& code) const {
  const std::string text = GetValue(code);
  // Catches an entry that exists but is blank, which the default in GetValue does not cover.
  return platform::Trim(text).empty() ? code : text;
}

void TMessageClass::ShowWarning(const std::string& code) const { box_.ShowWarning(GetMessage(code)); }

void TMessageClass::ShowInfo(const std::string& code) const { box_.ShowInfo(GetMessage(code)); }

int32_t TMessageClass::Ask(const std::string& code, int32_t mode) const { return box_.Ask(GetMessage(code), mode); }

}  // namespace loanwell
