/*
 * Cuts the refusal message at its first question mark and converts only the form data.
 */
#include "cashgate/login/web_login_address.h"

#include "platform/core/gbk.h"
#include "platform/core/trim.h"

namespace cashgate {

std::optional<WebPost> WebLoginPost(const std::string& returnMsg, const std::string& postCode) {
  if (platform::Trim(returnMsg).empty()) return std::nullopt;
  const std::size_t mark = returnMsg.find('?');
  std::string url = mark == std::string::npos ? std::string() : returnMsg.substr(0, mark);
  // Later question marks stay in the data: "a?b?c" gives url "a" and data "b?c".
  std::string params = mark == std::string::npos ? returnMsg : returnMsg.substr(mark + 1);
  if (platform::asciiUpper(postCode) != "UTF8") params = platform::toGbk(params);
  return WebPost{std::move(url), std::move(params)};
}

}  // namespace cashgate
