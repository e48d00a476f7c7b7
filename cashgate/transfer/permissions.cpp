/*
 * Turns a bank's system parameter rows into the flags that allows() reads, and looks up which
 * transaction codes need the bank's own password.
 */
#include "cashgate/transfer/permissions.h"

#include <string>

#include "cashgate/core/requests.h"

namespace cashgate {
namespace {

// Indexed by the Grant value, so the order must match the enum: Grant::Fee is 9 and picks
// "IFRATE".
constexpr std::array<std::string_view, 12> kParams = {
    "50005", "50006", "50015", "50017", "90008", "90009", "90011", "90013", "90015", "IFRATE", "UNIONPAYIN", "UNIONPAYOUT",
};

}  // namespace

void Permissions::refresh(std::initializer_list<Grant> grants, std::string_view orderCode) {
  for (const Grant grant : grants) {
    const auto index = static_cast<std::size_t>(grant);
    std::string value;
    params_.GetParamFlag(kParams[index], orderCode, value, flags_[index]);
  }
}

bool Permissions::NeedsBankPassword(std::string_view code, std::string_view bankId) const {
  return params_.GetParamValue("PASSWORD", bankId).find(code) != std::string::npos;
}

}  // namespace cashgate
