#pragma once
// One fund-server request described by a table entry: its transaction code,
// its body fields in wire order with their defaults, its label and how its
// reply is stored. Execute builds the body, fills the head and exchanges.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cashgate/core/bank_transfer.h"

namespace cashgate {

struct RequestDef {
  std::string_view code;
  // Body fields in wire order with the constructor's default value.
  std::vector<std::pair<std::string_view, std::string_view>> fields;
  int operationItem = -1;  // [OptionKind] ItemN of the label; -1: none
  int formatMode = 0;
  bool quiet = true;
};

class TBankRequest : public TBankTransfer {
 public:
  explicit TBankRequest(const RequestDef& def);

  // The body field's value; an unknown name throws std::out_of_range.
  const std::string& Value(std::string_view field) const;
  void SetValue(std::string_view field, std::string value);
  std::vector<std::string> FieldNames() const;

  virtual bool Execute();

 protected:
  virtual std::string_view Code() const { return def_.code; }
  // Head changes after BuildHeader.
  virtual void AdjustHead(BankMsgHead&) const {}
  virtual bool Exchange(BankMsgHead& head, const std::string& body) { return SendText(head, body); }
  // Sets TradeDate and TradeTime, builds body and head, exchanges.
  bool BuildAndSend();
  void UseOperationItem(int item);

 private:
  std::size_t fieldIndex(std::string_view field) const;

  const RequestDef& def_;
  std::vector<std::string> values_;
};

}  // namespace cashgate
