#pragma once
// A login the fund server refuses with 21030 names a web page in its message,
// "address?form data", where the trader must go on.
#include <optional>
#include <string>

namespace cashgate {

struct WebPost {
  std::string url;
  std::string formData;  // the bytes to post
  friend bool operator==(const WebPost&, const WebPost&) = default;
};

// The address before the first "?" and the form data after it (a message
// without "?" is all form data). The data is UTF-8 when postCode is "UTF8"
// (letter case ignored), else GBK like every text on the wire. Nothing for a
// blank message.
std::optional<WebPost> WebLoginPost(const std::string& returnMsg, const std::string& postCode);

}  // namespace cashgate
