/*
 * Forwards the JQ operations through ProxyBase::call, which returns the reply's Result. Most
 * methods bring back just a text, but Select_CDApply also returns a count, and GetWareAndDepotInfo
 * exchanges two lists and has no text. Outs are read in the order listed here, so that order must
 * match the reply.
 */
#include "services/jq_service.h"

namespace services {

using namespace param;

bool TJQService_Proxy::Select_CDApply(const TStringArray* BillList, std::int32_t& AllNum, std::string& RtnMsg) {
  // AllNum is set to 0 before the request and read ahead of RtnMsg; exchanging the outs would read
  // a string where the integer stands.
  return call("Select_CDApply", in(BillList), out(AllNum), out(RtnMsg));
}

bool TJQService_Proxy::Select_CDSetRPT(const TStringArray* BillList, const std::string& WaterID, std::string& RtnMsg) {
  // The list goes before WaterID here, the reverse of GP_CDGPApplyEx.
  return call("Select_CDSetRPT", in(BillList), in(WaterID), out(RtnMsg));
}

bool TJQService_Proxy::UnSelect_CDSetRPT(const std::string& WaterID, std::string& RtnMsg) {
  return call("UnSelect_CDSetRPT", in(WaterID), out(RtnMsg));
}

bool TJQService_Proxy::Select_DepotID(const std::string& DepotID, const std::string& WareID, const std::string& BrandID, std::string& RtnMsg) {
  return call("Select_DepotID", in(DepotID), in(WareID), in(BrandID), out(RtnMsg));
}

bool TJQService_Proxy::CDDM_Apply(const TStringArray* BillList, std::string& RtnMsg) {
  return call("CDDM_Apply", in(BillList), out(RtnMsg));
}

bool TJQService_Proxy::JCDM_Apply(const TStringArray* BillList, std::string& RtnMsg) {
  return call("JCDM_Apply", in(BillList), out(RtnMsg));
}

bool TJQService_Proxy::GetWareAndDepotInfo(std::shared_ptr<TStringArray>& WareList, std::shared_ptr<TStringArray>& DepotList) {
  // inOut parameters are not cleared first: the callers' current lists are written to the request,
  // then read back from the reply into the same pointers. An empty shared_ptr goes to writeArray
  // as a null pointer.
  return call("GetWareAndDepotInfo", inOut(WareList), inOut(DepotList));
}

bool TJQService_Proxy::MsgAwakeConfirm(const TStringArray* SeqIDList, std::string& RtnMsg) {
  return call("MsgAwakeConfirm", in(SeqIDList), out(RtnMsg));
}

bool TJQService_Proxy::PayMent_Apply(const std::string& WSetDate, const std::string& WSetNo, const std::string& TRADETYPE, std::string& RtnMsg) {
  return call("PayMent_Apply", in(WSetDate), in(WSetNo), in(TRADETYPE), out(RtnMsg));
}

bool TJQService_Proxy::ConferSet_Apply(const std::string& WSetDate, const std::string& WSetNo, std::int32_t XYNum, const std::string& OppFirmID, const std::string& Memo, std::string& RtnMsg) {
  return call("ConferSet_Apply", in(WSetDate), in(WSetNo), in(XYNum), in(OppFirmID), in(Memo), out(RtnMsg));
}

bool TJQService_Proxy::Set_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& ConfirmItem, const std::string& DissentContent, const std::string& TRADETYPE, Currency SetNum, std::string& RtnMsg) {
  // SetNum is a Currency and so goes through writeCurrency; declaring it double would change the
  // encoding.
  return call("Set_Affirm", in(SetDate), in(SetNo), in(ConfirmItem), in(DissentContent), in(TRADETYPE), in(SetNum), out(RtnMsg));
}

bool TJQService_Proxy::Invoic_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& ConfirmItem, double SSInvoceMoney, const std::string& TRADETYPE, std::string& RtnMsg) {
  return call("Invoic_Affirm", in(SetDate), in(SetNo), in(ConfirmItem), in(SSInvoceMoney), in(TRADETYPE), out(RtnMsg));
}

}  // namespace services
