/*
 * Splits before encoding, so the mark is searched for in the text as received and the address is
 * never converted.
 */
#include "cashgate/browser/web_post.h"

#include "platform/core/gbk.h"
#include "platform/core/trim.h"

namespace cashgate {

std::optional<WebPost> SplitWebPost(const std::string& text, const std::string& postCode) {
  if (platform::Trim(text).empty()) return std::nullopt;
  const std::size_t mark = text.find('?');
  std::string url = mark == std::string::npos ? std::string() : text.substr(0, mark);
  std::string params = mark == std::string::npos ? text : text.substr(mark + 1);
  // Any other post code, known or not, selects GBK.
  if (platform::asciiUpper(postCode) != "UTF8") params = platform::toGbk(params);
  return WebPost{std::move(url), std::move(params)};
}

}  // namespace cashgate
