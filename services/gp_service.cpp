/*
 * Turns each GP method into one remote operation of the same name. A method wraps its arguments
 * and hands them to ProxyBase::call, which writes the ins, dispatches and reads the reply. The
 * operation string and the order of the in() arguments are therefore the wire contract, and the
 * compiler does not compare them with the signature.
 */
#include "services/gp_service.h"

namespace services {

using namespace param;

bool TGPService_Proxy::GP_NewWareApply(const std::string& LinkMan, const std::string& LinkTel, const std::string& NewWareName, std::string& RtnMsg) {
  return call("GP_NewWareApply", in(LinkMan), in(LinkTel), in(NewWareName), out(RtnMsg));
}

bool TGPService_Proxy::GP_CDGPApplyEx(const std::string& WaterID, const TStringArray* BillList, std::string& RtnMsg) {
  return call("GP_CDGPApplyEx", in(WaterID), in(BillList), out(RtnMsg));
}

bool TGPService_Proxy::GP_CDJCGPEx(const std::string& WaterID, const std::string& CANCELNUM, const TStringArray* BillList, std::string& RtnMsg) {
  // CANCELNUM is written between WaterID and the list. It is a string like WaterID, so exchanging
  // the two would still compile but change what the request says.
  return call("GP_CDJCGPEx", in(WaterID), in(CANCELNUM), in(BillList), out(RtnMsg));
}

bool TGPService_Proxy::GP_CDGPApplyZD(const std::string& WaterID, const TStringArray* BillList, std::string& RtnMsg) {
  return call("GP_CDGPApplyZD", in(WaterID), in(BillList), out(RtnMsg));
}

bool TGPService_Proxy::GP_CDJCGPZD(const std::string& WaterID, const std::string& CANCELNUM, const TStringArray* BillList, std::string& RtnMsg) {
  return call("GP_CDJCGPZD", in(WaterID), in(CANCELNUM), in(BillList), out(RtnMsg));
}

bool TGPService_Proxy::GP_CDGPApply(const TStringArray* BillList, std::string& RtnMsg) {
  return call("GP_CDGPApply", in(BillList), out(RtnMsg));
}

bool TGPService_Proxy::GP_CDJCGP(const TStringArray* BillList, std::string& RtnMsg) {
  return call("GP_CDJCGP", in(BillList), out(RtnMsg));
}

bool TGPService_Proxy::GP_PayMent_Apply(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& TRADETYPE, std::int32_t SetNum, double PayMoney, std::string& RtnMsg) {
  // The overloads of param::write choose the encoding from the C++ type: SetNum goes through
  // writeInteger and PayMoney through writeDouble.
  return call("GP_PayMent_Apply", in(SetDate), in(SetNo), in(WareID), in(TRADETYPE), in(SetNum), in(PayMoney), out(RtnMsg));
}

bool TGPService_Proxy::GP_Invoic_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, double YSInvoceMoney, const std::string& SSInvoceMoney, std::string& RtnMsg) {
  // The two amounts are encoded differently: YSInvoceMoney is written as a double, SSInvoceMoney
  // as a string.
  return call("GP_Invoic_Affirm", in(SetDate), in(SetNo), in(WareID), in(ConfirmItem), in(YSInvoceMoney), in(SSInvoceMoney), out(RtnMsg));
}

bool TGPService_Proxy::GP_Set_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, const std::string& DissentContent, std::string& RtnMsg) {
  return call("GP_Set_Affirm", in(SetDate), in(SetNo), in(WareID), in(ConfirmItem), in(DissentContent), out(RtnMsg));
}

}  // namespace services
