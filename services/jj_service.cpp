/*
 * Forwards the JJ operations to the middleware, one remote call per method, with no JJ data kept
 * between calls. Each body names the operation and lists its arguments in wire order;
 * ProxyBase::call does the rest. RtnMsg is cleared before the request is built, so if the dispatch
 * throws, it is left empty and not stale.
 */
#include "services/jj_service.h"

namespace services {

using namespace param;

bool TJJService_Proxy::JJ_NewWareApply(const std::string& LinkMan, const std::string& LinkTel, const std::string& NewWareName, std::string& RtnMsg) {
  return call("JJ_NewWareApply", in(LinkMan), in(LinkTel), in(NewWareName), out(RtnMsg));
}

bool TJJService_Proxy::JJ_ClientApply(const std::string& RegDate, const std::string& SectType, const std::string& Grantor, const std::string& GrantorTel, const std::string& HaveFlag, const std::string& JJWareKindName, std::int32_t Num, const std::string& Model, const std::string& MakeDate, const std::string& MakeArea, const std::string& Factory, const std::string& Brand, const std::string& Hourse, const std::string& SDate, const std::string& DiffRange, const std::string& Memo, const std::string& Attrib, std::string& RtnMsg) {
  // Seventeen ins are written in this order. Sixteen are strings, and only Num, the seventh, is an
  // integer. Two exchanged strings would still compile, so compare this list with the signature
  // name by name after an edit.
  return call("JJ_ClientApply", in(RegDate), in(SectType), in(Grantor), in(GrantorTel), in(HaveFlag), in(JJWareKindName), in(Num), in(Model), in(MakeDate), in(MakeArea), in(Factory), in(Brand), in(Hourse), in(SDate), in(DiffRange), in(Memo), in(Attrib), out(RtnMsg));
}

bool TJJService_Proxy::JJ_ClientApplyEx(const std::string& RegDate, const std::string& SectType, const std::string& Grantor, const std::string& GrantorTel, const std::string& HaveFlag, const std::string& JJWareKindName, std::int32_t Num, const std::string& Model, const std::string& MakeDate, const std::string& MakeArea, const std::string& Factory, const std::string& Brand, const std::string& Hourse, const std::string& SDate, const std::string& DiffRange, const std::string& Memo, double OpenPrice, double UDRange, double RtnPrice, double HighPrice, double OnceNum, const std::string& OverPriceFlag, const std::string& Attrib, std::string& RtnMsg) {
  // The first sixteen ins, RegDate to Memo, match JJ_ClientApply. Five doubles and the
  // OverPriceFlag string then come before Attrib, which moves from position seventeen to
  // twenty-three.
  return call("JJ_ClientApplyEx", in(RegDate), in(SectType), in(Grantor), in(GrantorTel), in(HaveFlag), in(JJWareKindName), in(Num), in(Model), in(MakeDate), in(MakeArea), in(Factory), in(Brand), in(Hourse), in(SDate), in(DiffRange), in(Memo), in(OpenPrice), in(UDRange), in(RtnPrice), in(HighPrice), in(OnceNum), in(OverPriceFlag), in(Attrib), out(RtnMsg));
}

bool TJJService_Proxy::JJ_ConsignJD(const std::string& ReqDate, const std::string& WaterID, const TStringArray* BillList, const std::string& PAYBILLFLAG, std::string& RtnMsg) {
  // PAYBILLFLAG is written after the array, not beside the other strings.
  return call("JJ_ConsignJD", in(ReqDate), in(WaterID), in(BillList), in(PAYBILLFLAG), out(RtnMsg));
}

bool TJJService_Proxy::JJ_JJMenApply(const std::string& WareID, const std::string& SectType, const std::string& Grantor, const std::string& GrantorTel, const std::string& HaveFlag, std::string& RtnMsg) {
  return call("JJ_JJMenApply", in(WareID), in(SectType), in(Grantor), in(GrantorTel), in(HaveFlag), out(RtnMsg));
}

bool TJJService_Proxy::JJ_ConferSet_Apply(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, double YSInvoceMoney, double SSInvoceMoney, std::string& RtnMsg) {
  // Both amounts are doubles here, so both go through writeDouble.
  return call("JJ_ConferSet_Apply", in(SetDate), in(SetNo), in(WareID), in(ConfirmItem), in(YSInvoceMoney), in(SSInvoceMoney), out(RtnMsg));
}

bool TJJService_Proxy::Set_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, const std::string& DissentContent, std::string& RtnMsg) {
  // The JQ service has an operation of this name too. The service name in the request separates
  // them, and their inputs differ.
  return call("Set_Affirm", in(SetDate), in(SetNo), in(WareID), in(ConfirmItem), in(DissentContent), out(RtnMsg));
}

}  // namespace services
