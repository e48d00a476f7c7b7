#pragma once
// Translation of a form's or frame's captions: every caption of the kinds the
// plug-in's windows use goes through the word replacement, and labels and
// radio buttons may take their text from WordData.ini.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QObject;

namespace loanwell {

class TWordData;

using TReplaceWord = std::function<std::string(const std::string&)>;

// True when the component's class or an ancestor class has that name, ignoring case.
bool InheritsFromClassName(const QObject* component, std::string_view className);

// The components the owner owns, in creation order: its descendants, without
// those inside a frame or a window of their own (those translate their own).
std::vector<QObject*> OwnedComponents(QObject* owner);

// words may be null (no WordData.ini).
void TranslateCaptions(QObject* owner, const TReplaceWord& replace, const TWordData* words);

}  // namespace loanwell
