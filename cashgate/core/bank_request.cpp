/*
 * Turns a request definition into a message and sends it. The constructor copies the default
 * values in field order, callers change them by name, and Execute checks the connection before it
 * builds and exchanges.
 */
#include "cashgate/core/bank_request.h"

#include <stdexcept>

#include "cashgate/core/log_file.h"
#include "platform/core/clock.h"
#include "platform/core/gbk.h"

namespace cashgate {

// Only a reference to the definition is kept, so it must outlive the request.
TBankRequest::TBankRequest(const RequestDef& def) : def_(def) {
  for (const auto& field : def_.fields) values_.emplace_back(field.second);
  FormatMode = def_.formatMode;
  Quiet = def_.quiet;
  UseOperationItem(def_.operationItem);
}

const std::string& TBankRequest::Value(std::string_view field) const { return values_[fieldIndex(field)]; }

void TBankRequest::SetValue(std::string_view field, std::string value) { values_[fieldIndex(field)] = std::move(value); }

std::vector<std::string> TBankRequest::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& field : def_.fields) names.emplace_back(field.first);
  return names;
}

bool TBankRequest::Execute() {
  if (!CheckConnect()) return false;
  return BuildAndSend();
}

bool TBankRequest::BuildAndSend() {
  const platform::LocalTime now = platform::clock().localNow();
  // A definition without these two fields makes SetValue throw before anything is sent.
  SetValue("TradeDate", compactDate(now));
  SetValue("TradeTime", compactTime(now));
  // Conversion comes before the head because its length counts wire bytes: a Chinese character has
  // 3 in UTF-8 but 2 in GBK.
  const std::string body = platform::toGbk(buildBody(FieldNames(), values_));
  BankMsgHead head = BuildHeader(Code(), body.size(), static_cast<int>(values_.size()), 1);
  AdjustHead(head);
  return Exchange(head, body);
}

void TBankRequest::UseOperationItem(int item) {
  // A negative item clears the name; one above 15 throws.
  OperationName = item >= 0 ? Paras.OperationNames.at(static_cast<std::size_t>(item)) : std::string();
}

std::size_t TBankRequest::fieldIndex(std::string_view field) const {
  for (std::size_t i = 0; i < def_.fields.size(); ++i) {
    if (def_.fields[i].first == field) return i;
  }
  throw std::out_of_range("request " + std::string(def_.code) + " has no field " + std::string(field));
}

}  // namespace cashgate
