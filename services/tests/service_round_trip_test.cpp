// Every operation of the seven services goes through the test middleware with a
// distinct value in every parameter. The middleware decodes by its own list of
// parameters, so a proxy that swaps, drops or mistypes one fails here.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "services/cd_service.h"
#include "services/client_login_service.h"
#include "services/data_service.h"
#include "services/gp_service.h"
#include "services/jj_service.h"
#include "services/jq_service.h"
#include "services/rz_service.h"
#include "services/tests/middleware_fixture.h"
#include "testbed/middleware/operation_catalogue.h"

namespace services {
namespace {

using testbed::Parameter;
using testbed::sentinelFor;
using testbed::Side;
using testbed::WireKind;
using testbed::WireValue;

// One proxy for each service, held by interface. The test fills this with a braced list, so the
// order of the members must match the order of the proxy<...>() calls there.
struct Proxies {
  std::shared_ptr<IClientLoginService> login;
  std::shared_ptr<IDataService> data;
  std::shared_ptr<IJQService> jq;
  std::shared_ptr<ICDService> cd;
  std::shared_ptr<IGPService> gp;
  std::shared_ptr<IJJService> jj;
  std::shared_ptr<IRzService> rz;
};

// The values a test sends: the middleware's sentinel for each parameter name.
class Sentinels {
 public:
  // The name must be spelled as in the middleware's catalogue. The expected value is worked out
  // from the catalogue's name and kind, so a misspelt name here sends a different sentinel and the
  // comparison fails.
  std::string S(const char* name) { return sentinelFor({name, WireKind::String}).text; }
  // The sentinel's number is narrowed to 32 bits, so it has to fit in an int32 to arrive
  // unchanged.
  std::int32_t I(const char* name) {
    return static_cast<std::int32_t>(sentinelFor({name, WireKind::Integer}).number);
  }
  double D(const char* name) { return sentinelFor({name, WireKind::Double}).real; }
  // The sentinel's number goes into Currency as it is; no scaling happens here.
  Currency C(const char* name) { return Currency{sentinelFor({name, WireKind::Currency}).number}; }
  // Builds an array of the wanted type from the sentinel's items and returns a bare pointer to it.
  // The pointer stays valid for as long as this Sentinels object lives, because kept_ owns the
  // array. RZ_GoodsDevolveNotify needs Array = TParams; the other lists use the default.
  template <class Array = TStringArray>
  const Array* A(const char* name) {
    auto array = std::make_shared<Array>();
    for (const auto& item : sentinelFor({name, WireKind::StringArray}).items) {
      // SetItems() accepts only an index below Count, so the array is lengthened first. For two
      // items the steps are Resize(1), SetItems(0), Resize(2), SetItems(1).
      array->Resize(array->Count() + 1);
      array->SetItems(array->Count() - 1, item);
    }
    // Without this the array would be destroyed on return, and the caller would send from a
    // dangling pointer.
    kept_.push_back(array);
    return array.get();
  }
  // Makes a separate copy of the sentinel array for a parameter that the call may overwrite, and
  // returns a reference to the stored pointer itself, so that the test sees what the call leaves
  // there.
  std::shared_ptr<TStringArray>& inOut(const char* name) {
    inOuts_.push_back(std::make_shared<TStringArray>(*A(name)));
    return inOuts_.back();
  }

 private:
  // shared_ptr<void> lets arrays of different types sit in one container; each pointer still
  // remembers how to destroy its own type.
  std::deque<std::shared_ptr<void>> kept_;
  // A deque keeps references to its elements valid when more are pushed at the end.
  // GetWareAndDepotInfo relies on this: it still holds the reference for WareList when DepotList
  // is added. A vector could reallocate and leave the first reference dangling.
  std::deque<std::shared_ptr<TStringArray>> inOuts_;
};

// What the client read back, in the middleware's terms.
WireValue got(const std::string& text) { return WireValue{.kind = WireKind::String, .text = text}; }
WireValue got(std::int32_t number) { return WireValue{.kind = WireKind::Integer, .number = number}; }
// A missing binary and an empty one both give empty text; the present flag is what tells them
// apart.
WireValue got(const Binary& binary) {
  return WireValue{.kind = WireKind::Binary, .present = binary.has_value(),
                   .text = binary ? std::string(binary->begin(), binary->end()) : std::string()};
}
// Only an int32 counts as a match, reported with code 3. A variant holding another type gives -1
// for both number and code, so it cannot pass for an int32 result.
WireValue got(const Variant& variant) {
  const auto* number = std::get_if<std::int32_t>(&variant);
  return WireValue{.kind = WireKind::Variant, .number = number ? *number : -1, .variantCode = number ? 3 : -1};
}
// A null array gives present = false and no items. The test of array in the loop condition comes
// before Count(), so null is never dereferenced.
WireValue got(const std::shared_ptr<TStringArray>& array) {
  WireValue value{.kind = WireKind::StringArray, .present = array != nullptr};
  for (std::int32_t i = 0; array && i < array->Count(); ++i) value.items.push_back(array->Items(i));
  return value;
}

// The service and operation names are the key for findOperation(), so they must match the
// catalogue exactly. The values that run returns must stand in the order of the signature's outs,
// since they are compared by position.
struct Call {
  const char* service;
  const char* operation;
  // Makes the call; answers the outs read back, in order.
  std::function<std::vector<WireValue>(Proxies&, Sentinels&)> run;
};

// Wraps an operation whose single output is a reply text in last place. The arguments are pasted
// into the lambda, so the s in s.S("...") is the lambda's own parameter and the sentinels are made
// when the call runs, not when the table is built. At least one argument is needed: with none, the
// expansion would start with a bare comma.
#define CALL_RTNMSG(proxy, op, ...)                                  \
  [](Proxies& p, Sentinels& s) {                                     \
    std::string RtnMsg;                                              \
    EXPECT_TRUE(p.proxy->op(__VA_ARGS__, RtnMsg)) << #op;            \
    return std::vector<WireValue>{got(RtnMsg)};                      \
  }

// Gives each field its own name plus "!", so aUserID holds "aUserID!". A field that travels in
// another's place then shows up by its text. expectedIn() lists the same texts in wire order, so a
// new declared field has to be added there too.
TClientLoginRcd loginRecord() {
  TClientLoginRcd record;
  for (const auto& field : TClientLoginRcd::declaredFields()) record.*field.member = std::string(field.name) + "!";
  return record;
}

// The table of calls under test, built on first use. Its size must equal that of the middleware's
// catalogue, so an operation added there needs an entry here. The arguments of an entry follow the
// method's parameter order, while the sentinel names tie each one to the catalogue.
const std::vector<Call>& calls() {
  static const std::vector<Call> table = {
      {"ClientLoginService", "Login",
       [](Proxies& p, Sentinels&) {
         const TClientLoginRcd record = loginRecord();
         std::string aRtnMsg;
         EXPECT_TRUE(p.login->Login(&record, aRtnMsg));
         return std::vector<WireValue>{got(aRtnMsg)};
       }},
      {"ClientLoginService", "ManagerLogin",
       [](Proxies& p, Sentinels&) {
         // Filled by hand, with the same name-plus-"!" rule as loginRecord(); expectedIn() expects
         // just these two texts.
         TManagerLoginRcd record;
         record.aUserID = "aUserID!";
         record.aPassword = "aPassword!";
         std::string RtnMsg;
         EXPECT_TRUE(p.login->ManagerLogin(&record, RtnMsg));
         return std::vector<WireValue>{got(RtnMsg)};
       }},
      {"DataService", "QueryData",
       [](Proxies& p, Sentinels& s) {
         Binary aStream;
         std::string aRtnMsg;
         EXPECT_TRUE(p.data->QueryData(s.S("FunctionCode"), s.A("aParams"), aStream, aRtnMsg));
         // The stream comes before the message because the outs are compared by index with the
         // signature.
         return std::vector<WireValue>{got(aStream), got(aRtnMsg)};
       }},
      {"DataService", "GetSingleValue",
       [](Proxies& p, Sentinels& s) {
         Variant aValue;
         std::string aRtnMsg;
         EXPECT_TRUE(p.data->GetSingleValue(s.S("FunctionCode"), s.A("aParams"), aValue, aRtnMsg));
         return std::vector<WireValue>{got(aValue), got(aRtnMsg)};
       }},

      {"JQService", "Select_CDApply",
       [](Proxies& p, Sentinels& s) {
         std::int32_t AllNum = 0;
         std::string RtnMsg;
         EXPECT_TRUE(p.jq->Select_CDApply(s.A("BillList"), AllNum, RtnMsg));
         return std::vector<WireValue>{got(AllNum), got(RtnMsg)};
       }},
      {"JQService", "Select_CDSetRPT", CALL_RTNMSG(jq, Select_CDSetRPT, s.A("BillList"), s.S("WaterID"))},
      {"JQService", "UnSelect_CDSetRPT", CALL_RTNMSG(jq, UnSelect_CDSetRPT, s.S("WaterID"))},
      {"JQService", "Select_DepotID", CALL_RTNMSG(jq, Select_DepotID, s.S("DepotID"), s.S("WareID"), s.S("BrandID"))},
      {"JQService", "CDDM_Apply", CALL_RTNMSG(jq, CDDM_Apply, s.A("BillList"))},
      {"JQService", "JCDM_Apply", CALL_RTNMSG(jq, JCDM_Apply, s.A("BillList"))},
      {"JQService", "GetWareAndDepotInfo",
       [](Proxies& p, Sentinels& s) {
         // These must be references: the call works on the stored pointers, and got() reads the
         // same ones afterwards. With a plain copy of the pointer, an array that the call replaced
         // would go unnoticed.
         auto& wares = s.inOut("WareList");
         auto& depots = s.inOut("DepotList");
         EXPECT_TRUE(p.jq->GetWareAndDepotInfo(wares, depots));
         return std::vector<WireValue>{got(wares), got(depots)};
       }},
      {"JQService", "MsgAwakeConfirm", CALL_RTNMSG(jq, MsgAwakeConfirm, s.A("SeqIDList"))},
      {"JQService", "PayMent_Apply", CALL_RTNMSG(jq, PayMent_Apply, s.S("WSetDate"), s.S("WSetNo"), s.S("TRADETYPE"))},
      {"JQService", "ConferSet_Apply",
       CALL_RTNMSG(jq, ConferSet_Apply, s.S("WSetDate"), s.S("WSetNo"), s.I("XYNum"), s.S("OppFirmID"), s.S("Memo"))},
      {"JQService", "Set_Affirm",
       CALL_RTNMSG(jq, Set_Affirm, s.S("SetDate"), s.S("SetNo"), s.S("ConfirmItem"), s.S("DissentContent"),
                   s.S("TRADETYPE"), s.C("SetNum"))},
      {"JQService", "Invoic_Affirm",
       CALL_RTNMSG(jq, Invoic_Affirm, s.S("SetDate"), s.S("SetNo"), s.S("ConfirmItem"), s.D("SSInvoceMoney"),
                   s.S("TRADETYPE"))},

      {"CDService", "CD_DepotEnrolApply", CALL_RTNMSG(cd, CD_DepotEnrolApply, s.A("BillList"))},
      {"CDService", "CD_DepotEnrolLossApply", CALL_RTNMSG(cd, CD_DepotEnrolLossApply, s.A("BillList"))},
      {"CDService", "CD_DepotEnrolMailApply", CALL_RTNMSG(cd, CD_DepotEnrolMailApply, s.A("BillList"))},
      {"CDService", "CD_DeoptSplit", CALL_RTNMSG(cd, CD_DeoptSplit, s.S("BillID"), s.D("Num"))},
      {"CDService", "CD_DeoptSplitUnit", CALL_RTNMSG(cd, CD_DeoptSplitUnit, s.S("BillID"), s.D("Num"))},
      {"CDService", "CD_ImpawnApply", CALL_RTNMSG(cd, CD_ImpawnApply, s.A("BillList"))},
      {"CDService", "CD_DepotMerge", CALL_RTNMSG(cd, CD_DepotMerge, s.A("BillList"))},

      {"GPService", "GP_NewWareApply",
       CALL_RTNMSG(gp, GP_NewWareApply, s.S("LinkMan"), s.S("LinkTel"), s.S("NewWareName"))},
      {"GPService", "GP_CDGPApplyEx", CALL_RTNMSG(gp, GP_CDGPApplyEx, s.S("WaterID"), s.A("BillList"))},
      {"GPService", "GP_CDJCGPEx", CALL_RTNMSG(gp, GP_CDJCGPEx, s.S("WaterID"), s.S("CANCELNUM"), s.A("BillList"))},
      {"GPService", "GP_CDGPApplyZD", CALL_RTNMSG(gp, GP_CDGPApplyZD, s.S("WaterID"), s.A("BillList"))},
      {"GPService", "GP_CDJCGPZD", CALL_RTNMSG(gp, GP_CDJCGPZD, s.S("WaterID"), s.S("CANCELNUM"), s.A("BillList"))},
      {"GPService", "GP_CDGPApply", CALL_RTNMSG(gp, GP_CDGPApply, s.A("BillList"))},
      {"GPService", "GP_CDJCGP", CALL_RTNMSG(gp, GP_CDJCGP, s.A("BillList"))},
      {"GPService", "GP_PayMent_Apply",
       CALL_RTNMSG(gp, GP_PayMent_Apply, s.S("SetDate"), s.S("SetNo"), s.S("WareID"), s.S("TRADETYPE"), s.I("SetNum"),
                   s.D("PayMoney"))},
      {"GPService", "GP_Invoic_Affirm",
       CALL_RTNMSG(gp, GP_Invoic_Affirm, s.S("SetDate"), s.S("SetNo"), s.S("WareID"), s.S("ConfirmItem"),
                   s.D("YSInvoceMoney"), s.S("SSInvoceMoney"))},
      {"GPService", "GP_Set_Affirm",
       CALL_RTNMSG(gp, GP_Set_Affirm, s.S("SetDate"), s.S("SetNo"), s.S("WareID"), s.S("ConfirmItem"),
                   s.S("DissentContent"))},

      {"JJService", "JJ_NewWareApply",
       CALL_RTNMSG(jj, JJ_NewWareApply, s.S("LinkMan"), s.S("LinkTel"), s.S("NewWareName"))},
      {"JJService", "JJ_ClientApply",
       CALL_RTNMSG(jj, JJ_ClientApply, s.S("RegDate"), s.S("SectType"), s.S("Grantor"), s.S("GrantorTel"),
                   s.S("HaveFlag"), s.S("JJWareKindName"), s.I("Num"), s.S("Model"), s.S("MakeDate"), s.S("MakeArea"),
                   s.S("Factory"), s.S("Brand"), s.S("Hourse"), s.S("SDate"), s.S("DiffRange"), s.S("Memo"),
                   s.S("Attrib"))},
      {"JJService", "JJ_ClientApplyEx",
       CALL_RTNMSG(jj, JJ_ClientApplyEx, s.S("RegDate"), s.S("SectType"), s.S("Grantor"), s.S("GrantorTel"),
                   s.S("HaveFlag"), s.S("JJWareKindName"), s.I("Num"), s.S("Model"), s.S("MakeDate"), s.S("MakeArea"),
                   s.S("Factory"), s.S("Brand"), s.S("Hourse"), s.S("SDate"), s.S("DiffRange"), s.S("Memo"),
                   s.D("OpenPrice"), s.D("UDRange"), s.D("RtnPrice"), s.D("HighPrice"), s.D("OnceNum"),
                   s.S("OverPriceFlag"), s.S("Attrib"))},
      {"JJService", "JJ_ConsignJD",
       CALL_RTNMSG(jj, JJ_ConsignJD, s.S("ReqDate"), s.S("WaterID"), s.A("BillList"), s.S("PAYBILLFLAG"))},
      {"JJService", "JJ_JJMenApply",
       CALL_RTNMSG(jj, JJ_JJMenApply, s.S("WareID"), s.S("SectType"), s.S("Grantor"), s.S("GrantorTel"),
                   s.S("HaveFlag"))},
      {"JJService", "JJ_ConferSet_Apply",
       CALL_RTNMSG(jj, JJ_ConferSet_Apply, s.S("SetDate"), s.S("SetNo"), s.S("WareID"), s.S("ConfirmItem"),
                   s.D("YSInvoceMoney"), s.D("SSInvoceMoney"))},
      {"JJService", "Set_Affirm",
       CALL_RTNMSG(jj, Set_Affirm, s.S("SetDate"), s.S("SetNo"), s.S("WareID"), s.S("ConfirmItem"),
                   s.S("DissentContent"))},

      {"RzService", "RZ_FinancingOrder",
       CALL_RTNMSG(rz, RZ_FinancingOrder, s.S("TRADETYPE"), s.S("WSETDATE"), s.S("WSETNO"), s.S("FIRMID"))},
      {"RzService", "RZ_ContFinancingApply",
       CALL_RTNMSG(rz, RZ_ContFinancingApply, s.S("FIRMID"), s.S("TRADETYPE"), s.S("SETDATE"), s.S("SETNO"),
                   s.D("ApplyMoney"))},
      {"RzService", "RZ_CDFinancingApply",
       CALL_RTNMSG(rz, RZ_CDFinancingApply, s.S("FIRMID"), s.D("PRICE"), s.D("NUM"), s.S("WAREKINDID"),
                   s.S("SOURCEBILLID"), s.D("ApplyMoney"), s.S("TRADETYPE"))},
      {"RzService", "RZ_GoodsDevolveNotify", CALL_RTNMSG(rz, RZ_GoodsDevolveNotify, s.A<TParams>("Params"))},
  };
  return table;
}

// A record goes out with its type name and its fields sorted by name.
WireValue expectedIn(const std::string& operation, const Parameter& param) {
  // Parameters other than records have a sentinel of their own. A record is described by its type
  // name and its field texts, written out here by hand in sorted order so that the check does not
  // lean on wireOrder(), the code being tested.
  if (param.kind != WireKind::Record) return sentinelFor(param);
  if (operation == "Login")
    return WireValue{.kind = WireKind::Record, .text = "TClientLoginRcd",
                     .items = {"aClientVersion!", "aComputerName!", "aFirmID!", "aMACAddress!", "aPassword!", "aUserID!"}};
  // Reached by a record parameter of any operation other than "Login", so a further operation that
  // takes a record needs its own branch before this line.
  return WireValue{.kind = WireKind::Record, .text = "TManagerLoginRcd", .items = {"aPassword!", "aUserID!"}};
}

class ServiceRoundTrip : public services_test::MiddlewareFixture {};

// For each table entry the test first checks that the sentinels can be told apart, then makes the
// call, compares what the middleware decoded with the expected inputs, and last compares what the
// client read back with the reply's sentinels.
TEST_F(ServiceRoundTrip, EveryOperationSendsAndReadsEachParameterInItsPlaceAndType) {
  // All seven come from the fixture's one component, so the calls below run in turn over the same
  // message and channel. A value left behind by one call would show up in the next.
  Proxies proxies{proxy<IClientLoginService>(), proxy<IDataService>(), proxy<IJQService>(), proxy<ICDService>(),
                  proxy<IGPService>(),          proxy<IJJService>(),  proxy<IRzService>()};
  ASSERT_EQ(calls().size(), testbed::operationCatalogue().size()) << "every served operation is called";
  for (const Call& call : calls()) {
    // Adds "service.operation" to each failure message in this pass; without it a failure in the
    // loop would not tell which call it belongs to.
    SCOPED_TRACE(std::string(call.service) + "." + call.operation);
    const testbed::OperationSignature* signature = testbed::findOperation(call.service, call.operation);
    // A name missing from the catalogue gives null here. ASSERT leaves the whole test, so the
    // pointer is never used below, but the remaining operations are not tried either.
    ASSERT_TRUE(signature);
    // Two equal values of one type could swap places unnoticed.
    for (std::size_t i = 0; i < signature->ins.size(); ++i)
      for (std::size_t j = i + 1; j < signature->ins.size(); ++j)
        EXPECT_NE(expectedIn(call.operation, signature->ins[i]), expectedIn(call.operation, signature->ins[j]))
            << signature->ins[i].name << " and " << signature->ins[j].name;
    // Made anew for each call and declared before it, so that the arrays behind the bare pointers
    // outlive the request and are freed at the end of the pass.
    Sentinels sentinels;
    const std::vector<WireValue> outs = call.run(proxies, sentinels);

    // The calls are made one at a time, so the last entry belongs to the call just made. It is
    // copied, and the checks below do not depend on the server's list.
    const testbed::ReceivedCall received = server.received().back();
    // Checked before the fields, since a request that failed to decode would only produce
    // misleading differences further down.
    ASSERT_EQ(received.decodeError, "");
    EXPECT_EQ(received.request.service, call.service);
    EXPECT_EQ(received.request.operation, call.operation);
    // Must hold before the loop, which indexes the received parameters by the signature's length.
    ASSERT_EQ(received.request.params.size(), signature->ins.size());
    for (std::size_t i = 0; i < signature->ins.size(); ++i) {
      const WireValue expected = expectedIn(call.operation, signature->ins[i]);
      // The position decides which values are compared; .second is the decoded value, and its
      // equality covers the kind as well as the content.
      EXPECT_EQ(received.request.params[i].second, expected)
          << signature->ins[i].name << ": got " << toText(received.request.params[i].second) << ", expected "
          << toText(expected);
    }
    // Guards the indexing of signature->outs below, and catches a table entry that returns too few
    // or too many values.
    ASSERT_EQ(outs.size(), signature->outs.size());
    for (std::size_t i = 0; i < outs.size(); ++i)
      EXPECT_EQ(outs[i], sentinelFor(signature->outs[i], Side::Reply))
          << signature->outs[i].name << ": read " << toText(outs[i]) << ", sent "
          << toText(sentinelFor(signature->outs[i], Side::Reply));
  }
}

}  // namespace
}  // namespace services
