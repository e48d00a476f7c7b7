#pragma once
// A bank page the fund server names as "address?form data": where a refused
// login must go on (21030), or where a card-union transfer is made.
#include <optional>
#include <string>

namespace cashgate {

struct WebPost {
  std::string url;
  std::string formData;  // the bytes to post
  friend bool operator==(const WebPost&, const WebPost&) = default;
};

// The address before the first "?" and the form data after it (a text
// without "?" is all form data). The data is UTF-8 when postCode is "UTF8"
// (letter case ignored), else GBK like every text on the wire. Nothing for a
// blank message.
std::optional<WebPost> SplitWebPost(const std::string& text, const std::string& postCode);

}  // namespace cashgate
