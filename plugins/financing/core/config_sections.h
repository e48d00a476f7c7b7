#pragma once
// The dictionary-backed text sections: each is one item of the string
// dictionary ("Message", "Values", ...), looked up by entry code.
#include <cstdint>
#include <string>

namespace loanwell {

class TMessBoxClass;
class TStringXML;

class TConfigClassBase {
 public:
  TConfigClassBase(const TStringXML& dictionary, std::string section);
  virtual ~TConfigClassBase() = default;

  const std::string& Section() const { return section_; }
  // The text stored under name in this section; name itself when there is none.
  std::string GetValue(const std::string& name) const;

 private:
  const TStringXML& dictionary_;
  std::string section_;
};

// "Message": the user messages by code.
class TMessageClass : public TConfigClassBase {
 public:
  TMessageClass(const TStringXML& dictionary, const TMessBoxClass& box);
  // The text of the code; the code itself when the text is blank.
  std::string GetMessage(const std::string& code) const;
  void ShowWarning(const std::string& code) const;
  void ShowInfo(const std::string& code) const;
  // The host's modal result (1 for OK).
  int32_t Ask(const std::string& code, int32_t mode) const;

 private:
  const TMessBoxClass& box_;
};

// "Values": format texts by code.
class TValuesClass : public TConfigClassBase {
 public:
  explicit TValuesClass(const TStringXML& dictionary) : TConfigClassBase(dictionary, "Values") {}
};

// "Conts": counts.
class TCountClass : public TConfigClassBase {
 public:
  explicit TCountClass(const TStringXML& dictionary) : TConfigClassBase(dictionary, "Conts") {}
};

// "Code": codes.
class TCodeClass : public TConfigClassBase {
 public:
  explicit TCodeClass(const TStringXML& dictionary) : TConfigClassBase(dictionary, "Code") {}
};

// "OnOFF": switch texts.
class TSwitchClass : public TConfigClassBase {
 public:
  explicit TSwitchClass(const TStringXML& dictionary) : TConfigClassBase(dictionary, "OnOFF") {}
};

// "System": system values.
class TSystemClass : public TConfigClassBase {
 public:
  explicit TSystemClass(const TStringXML& dictionary) : TConfigClassBase(dictionary, "System") {}
};

}  // namespace loanwell
