/*
 * Forwards four financing operations to a remote service. Each method passes the operation name to
 * call(), followed by its inputs through in() and the reply text through out(), and returns the
 * bool that call() gives back. Arguments go out in the order of the method's parameters, an order
 * that the round-trip test compares by position with the middleware's own list.
 */
#include "services/rz_service.h"

namespace services {

using namespace param;

bool TRzService_Proxy::RZ_FinancingOrder(const std::string& TRADETYPE, const std::string& WSETDATE,
                                         const std::string& WSETNO, const std::string& FIRMID,
                                         std::string& RtnMsg) {
  return call("RZ_FinancingOrder", in(TRADETYPE), in(WSETDATE), in(WSETNO), in(FIRMID), out(RtnMsg));
}

bool TRzService_Proxy::RZ_ContFinancingApply(const std::string& FIRMID, const std::string& TRADETYPE,
                                             const std::string& SETDATE, const std::string& SETNO,
                                             double ApplyMoney, std::string& RtnMsg) {
  return call("RZ_ContFinancingApply", in(FIRMID), in(TRADETYPE), in(SETDATE), in(SETNO), in(ApplyMoney),
              out(RtnMsg));
}

// TRADETYPE is the last input here but the second in RZ_ContFinancingApply. The string parameters
// share one type, so the compiler accepts two of them swapped.
bool TRzService_Proxy::RZ_CDFinancingApply(const std::string& FIRMID, double PRICE, double NUM,
                                           const std::string& WAREKINDID, const std::string& SOURCEBILLID,
                                           double ApplyMoney, const std::string& TRADETYPE, std::string& RtnMsg) {
  return call("RZ_CDFinancingApply", in(FIRMID), in(PRICE), in(NUM), in(WAREKINDID), in(SOURCEBILLID),
              in(ApplyMoney), in(TRADETYPE), out(RtnMsg));
}

bool TRzService_Proxy::RZ_GoodsDevolveNotify(const TParams* Params, std::string& RtnMsg) {
  return call("RZ_GoodsDevolveNotify", in(Params), out(RtnMsg));
}

}  // namespace services
