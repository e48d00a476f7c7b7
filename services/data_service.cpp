/*
 * Both queries send the same two inputs; the type of the first out picks readBinary or readVariant
 * for the answer.
 */
#include "services/data_service.h"

namespace services {

using namespace param;

bool TDataService_Proxy::QueryData(const std::string& FunctionCode, const TStringArray* aParams, Binary& aStream,
                                   std::string& aRtnMsg) {
  return call("QueryData", in(FunctionCode), in(aParams), out(aStream), out(aRtnMsg));
}

bool TDataService_Proxy::GetSingleValue(const std::string& FunctionCode, const TStringArray* aParams,
                                        Variant& aValue, std::string& aRtnMsg) {
  // aValue is read before aRtnMsg, so exchanging the two outs would misread the reply.
  return call("GetSingleValue", in(FunctionCode), in(aParams), out(aValue), out(aRtnMsg));
}

}  // namespace services
