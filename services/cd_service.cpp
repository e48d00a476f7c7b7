/*
 * Forwards each warehouse receipt operation to call, giving the method's name as text and the
 * arguments in declaration order. Inputs are wrapped by in and the message by out, and the result
 * of call is returned as it is.
 */
#include "services/cd_service.h"

namespace services {

using namespace param;

bool TCDService_Proxy::CD_DepotEnrolApply(const TStringArray* BillList, std::string& RtnMsg) {
  // The list pointer is handed on without a null check.
  return call("CD_DepotEnrolApply", in(BillList), out(RtnMsg));
}

bool TCDService_Proxy::CD_DepotEnrolLossApply(const TStringArray* BillList, std::string& RtnMsg) {
  return call("CD_DepotEnrolLossApply", in(BillList), out(RtnMsg));
}

bool TCDService_Proxy::CD_DepotEnrolMailApply(const TStringArray* BillList, std::string& RtnMsg) {
  return call("CD_DepotEnrolMailApply", in(BillList), out(RtnMsg));
}

bool TCDService_Proxy::CD_DeoptSplit(const std::string& BillID, double Num, std::string& RtnMsg) {
  // The name is a plain string, so renaming the C++ method does not change it; the spelling here
  // has to be kept separately.
  return call("CD_DeoptSplit", in(BillID), in(Num), out(RtnMsg));
}

bool TCDService_Proxy::CD_DeoptSplitUnit(const std::string& BillID, double Num, std::string& RtnMsg) {
  return call("CD_DeoptSplitUnit", in(BillID), in(Num), out(RtnMsg));
}

bool TCDService_Proxy::CD_ImpawnApply(const TStringArray* BillList, std::string& RtnMsg) {
  return call("CD_ImpawnApply", in(BillList), out(RtnMsg));
}

bool TCDService_Proxy::CD_DepotMerge(const TStringArray* BillList, std::string& RtnMsg) {
  return call("CD_DepotMerge", in(BillList), out(RtnMsg));
}

}  // namespace services
