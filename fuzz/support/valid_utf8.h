#pragma once
// Whether bytes are well-formed UTF-8: the property the GBK decoder and every
// text cut must keep, checked independently of the codec under test.
#include <string_view>

namespace fuzz {

bool validUtf8(std::string_view text);

}  // namespace fuzz
