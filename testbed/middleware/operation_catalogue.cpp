/*
 * Holds the table of operations the middleware accepts and derives a predictable value for any
 * parameter in it. The table is built on first use and then searched by service and operation
 * name. Values depend on just the parameter's name, its kind and, for arrays, the direction. Both
 * ends of a call can therefore compute the same expectation without sharing data.
 */
#include "testbed/middleware/operation_catalogue.h"

namespace testbed {
namespace {

// These one-letter helpers keep a row of the table on one line; each pairs a name with the wire
// kind it must be sent as.
Parameter S(std::string name) { return {std::move(name), WireKind::String}; }
Parameter I(std::string name) { return {std::move(name), WireKind::Integer}; }
Parameter D(std::string name) { return {std::move(name), WireKind::Double}; }
Parameter C(std::string name) { return {std::move(name), WireKind::Currency}; }
Parameter A(std::string name) { return {std::move(name), WireKind::StringArray}; }
Parameter B(std::string name) { return {std::move(name), WireKind::Binary}; }
Parameter V(std::string name) { return {std::move(name), WireKind::Variant}; }
Parameter R(std::string name) { return {std::move(name), WireKind::Record}; }

// For runs of string parameters, in the order given; that order is the declared order on the wire.
std::vector<Parameter> strings(std::initializer_list<const char*> names) {
  std::vector<Parameter> params;
  for (const char* name : names) params.push_back(S(name));
  return params;
}

// Joins the parts in order, so a string run can be followed or interrupted by other kinds. The
// parts are copied, because elements of an initializer list are const.
std::vector<Parameter> concat(std::initializer_list<std::vector<Parameter>> parts) {
  std::vector<Parameter> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<OperationSignature> buildCatalogue() {
  // The usual out list, a single message. Where a row has a message it stands last among the outs,
  // and the server's refusals and application answers depend on that.
  const std::vector<Parameter> msg = {S("RtnMsg")};
  // JJ_ClientApply and JJ_ClientApplyEx share this head and the tail below, with the integer Num
  // between them. They differ just in what follows the tail.
  const auto jjApplyHead = strings({"RegDate", "SectType", "Grantor", "GrantorTel", "HaveFlag", "JJWareKindName"});
  const auto jjApplyTail = strings({"Model", "MakeDate", "MakeArea", "Factory", "Brand", "Hourse", "SDate",
                                    "DiffRange", "Memo"});
  // Each row gives service, operation, ins and outs. Set_Affirm exists in two services with
  // different parameters, so an operation name alone does not identify a row. GetWareAndDepotInfo
  // names its two arrays on both sides because they are in/out, and it has no message.
  return {
      {"ClientLoginService", "Login", {R("LoginRcd")}, {S("aRtnMsg")}},
      {"ClientLoginService", "ManagerLogin", {R("LoginRcd")}, {S("RtnMsg")}},
      {"DataService", "QueryData", {S("FunctionCode"), A("aParams")}, {B("aStream"), S("aRtnMsg")}},
      {"DataService", "GetSingleValue", {S("FunctionCode"), A("aParams")}, {V("aValue"), S("aRtnMsg")}},

      {"JQService", "Select_CDApply", {A("BillList")}, {I("AllNum"), S("RtnMsg")}},
      {"JQService", "Select_CDSetRPT", {A("BillList"), S("WaterID")}, msg},
      {"JQService", "UnSelect_CDSetRPT", {S("WaterID")}, msg},
      {"JQService", "Select_DepotID", strings({"DepotID", "WareID", "BrandID"}), msg},
      {"JQService", "CDDM_Apply", {A("BillList")}, msg},
      {"JQService", "JCDM_Apply", {A("BillList")}, msg},
      {"JQService", "GetWareAndDepotInfo", {A("WareList"), A("DepotList")}, {A("WareList"), A("DepotList")}},
      {"JQService", "MsgAwakeConfirm", {A("SeqIDList")}, msg},
      {"JQService", "PayMent_Apply", strings({"WSetDate", "WSetNo", "TRADETYPE"}), msg},
      {"JQService", "ConferSet_Apply", {S("WSetDate"), S("WSetNo"), I("XYNum"), S("OppFirmID"), S("Memo")}, msg},
      {"JQService", "Set_Affirm", concat({strings({"SetDate", "SetNo", "ConfirmItem", "DissentContent", "TRADETYPE"}), {C("SetNum")}}), msg},
      {"JQService", "Invoic_Affirm", {S("SetDate"), S("SetNo"), S("ConfirmItem"), D("SSInvoceMoney"), S("TRADETYPE")}, msg},

      {"CDService", "CD_DepotEnrolApply", {A("BillList")}, msg},
      {"CDService", "CD_DepotEnrolLossApply", {A("BillList")}, msg},
      {"CDService", "CD_DepotEnrolMailApply", {A("BillList")}, msg},
      {"CDService", "CD_DeoptSplit", {S("BillID"), D("Num")}, msg},
      {"CDService", "CD_DeoptSplitUnit", {S("BillID"), D("Num")}, msg},
      {"CDService", "CD_ImpawnApply", {A("BillList")}, msg},
      {"CDService", "CD_DepotMerge", {A("BillList")}, msg},

      {"GPService", "GP_NewWareApply", strings({"LinkMan", "LinkTel", "NewWareName"}), msg},
      {"GPService", "GP_CDGPApplyEx", {S("WaterID"), A("BillList")}, msg},
      {"GPService", "GP_CDJCGPEx", {S("WaterID"), S("CANCELNUM"), A("BillList")}, msg},
      {"GPService", "GP_CDGPApplyZD", {S("WaterID"), A("BillList")}, msg},
      {"GPService", "GP_CDJCGPZD", {S("WaterID"), S("CANCELNUM"), A("BillList")}, msg},
      {"GPService", "GP_CDGPApply", {A("BillList")}, msg},
      {"GPService", "GP_CDJCGP", {A("BillList")}, msg},
      {"GPService", "GP_PayMent_Apply", concat({strings({"SetDate", "SetNo", "WareID", "TRADETYPE"}), {I("SetNum"), D("PayMoney")}}), msg},
      {"GPService", "GP_Invoic_Affirm", concat({strings({"SetDate", "SetNo", "WareID", "ConfirmItem"}), {D("YSInvoceMoney"), S("SSInvoceMoney")}}), msg},
      {"GPService", "GP_Set_Affirm", strings({"SetDate", "SetNo", "WareID", "ConfirmItem", "DissentContent"}), msg},

      {"JJService", "JJ_NewWareApply", strings({"LinkMan", "LinkTel", "NewWareName"}), msg},
      {"JJService", "JJ_ClientApply", concat({jjApplyHead, {I("Num")}, jjApplyTail, {S("Attrib")}}), msg},
      {"JJService", "JJ_ClientApplyEx",
       concat({jjApplyHead, {I("Num")}, jjApplyTail,
               {D("OpenPrice"), D("UDRange"), D("RtnPrice"), D("HighPrice"), D("OnceNum"), S("OverPriceFlag"), S("Attrib")}}),
       msg},
      {"JJService", "JJ_ConsignJD", {S("ReqDate"), S("WaterID"), A("BillList"), S("PAYBILLFLAG")}, msg},
      {"JJService", "JJ_JJMenApply", strings({"WareID", "SectType", "Grantor", "GrantorTel", "HaveFlag"}), msg},
      {"JJService", "JJ_ConferSet_Apply", concat({strings({"SetDate", "SetNo", "WareID", "ConfirmItem"}), {D("YSInvoceMoney"), D("SSInvoceMoney")}}), msg},
      {"JJService", "Set_Affirm", strings({"SetDate", "SetNo", "WareID", "ConfirmItem", "DissentContent"}), msg},

      {"RzService", "RZ_FinancingOrder", strings({"TRADETYPE", "WSETDATE", "WSETNO", "FIRMID"}), msg},
      {"RzService", "RZ_ContFinancingApply", concat({strings({"FIRMID", "TRADETYPE", "SETDATE", "SETNO"}), {D("ApplyMoney")}}), msg},
      {"RzService", "RZ_CDFinancingApply",
       {S("FIRMID"), D("PRICE"), D("NUM"), S("WAREKINDID"), S("SOURCEBILLID"), D("ApplyMoney"), S("TRADETYPE")}, msg},
      {"RzService", "RZ_GoodsDevolveNotify", {A("Params")}, msg},
  };
}

// 32-bit FNV-1a, written out because std::hash may differ between libraries, while these values
// must be repeatable. Going through unsigned char keeps bytes above 127, as in non-ASCII names,
// from being sign-extended. Overflow wraps, as the algorithm expects.
std::uint32_t nameHash(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace

const std::vector<OperationSignature>& operationCatalogue() {
  // A function-local static is initialised once even when several server threads arrive together.
  // The vector is not changed afterwards, so pointers into it stay valid.
  static const std::vector<OperationSignature> catalogue = buildCatalogue();
  return catalogue;
}

// Both names must match exactly, case included. The result points into the catalogue and is not
// owned by the caller; it is null for an unknown pair, which the caller must check.
const OperationSignature* findOperation(std::string_view service, std::string_view operation) {
  for (const auto& signature : operationCatalogue())
    if (signature.service == service && signature.operation == operation) return &signature;
  return nullptr;
}

// The two fields of TManagerLoginRcd match the two items sentinelFor() puts into a record, so
// those two places must change together.
int recordFieldCount(std::string_view typeName) {
  if (typeName == "TClientLoginRcd") return 6;
  if (typeName == "TManagerLoginRcd") return 2;
  if (typeName == "TClientGPNewWareApplyRcd" || typeName == "TClientJJNewWareApplyRcd") return 5;
  return 0;
}

// The direction matters just for string arrays; other kinds get the same value both ways.
WireValue sentinelFor(const Parameter& param, Side side) {
  const std::uint32_t hash = nameHash(param.name);
  WireValue value;
  value.kind = param.kind;
  switch (param.kind) {
    // The non-ASCII ending makes a text conversion error visible as well as a swapped name: Memo
    // becomes "Memo-值".
    case WireKind::String: value.text = param.name + "-值"; break;
    // The remainder keeps the number between 100000 and 999999, so it has six digits whatever the
    // hash.
    case WireKind::Integer: value.number = 100000 + static_cast<std::int32_t>(hash % 900000); break;
    // 0.375 is three eighths, exact in binary, so the value can be compared for equality after a
    // round trip.
    case WireKind::Double: value.real = static_cast<double>(hash % 100000) + 0.375; break;
    // The last four digits are fixed at 1234 and the rest comes from the hash: a remainder of 5
    // gives 51234. Widening to 64 bits before multiplying keeps 99999 times 10000 from overflowing
    // where int has 32 bits.
    case WireKind::Currency: value.number = static_cast<std::int64_t>(hash % 100000) * 10000 + 1234; break;
    // With two possible values, many names share one, so a swap of two booleans may go unnoticed.
    case WireKind::Boolean: value.number = hash & 1; break;
    case WireKind::Binary: value.text = "bytes of " + param.name; break;
    case WireKind::StringArray:
      // A request carries two items and a reply three, so an array that was not read back differs
      // in length as well as in text.
      if (side == Side::Request)
        value.items = {param.name + "#1=值", param.name + "#2"};
      else
        value.items = {param.name + "#reply1", param.name + "#reply2=回", param.name + "#reply3"};
      break;
    case WireKind::Record: value.text = "TManagerLoginRcd"; value.items = {param.name + "-a", param.name + "-b"}; break;
    case WireKind::Variant: value.variantCode = 3; value.number = 1000 + hash % 9000; break;
  }
  return value;
}

}  // namespace testbed
