/*
 * Declares the warehouse receipt operations as an abstract interface and a proxy class that
 * implements them. Callers can work with ICDService alone, while TCDService_Proxy is built with a
 * message and a channel and takes its calling machinery from ProxyBase. A new operation needs a
 * pure virtual here, an override in the proxy and a forwarding body.
 */
#pragma once
// CDService: warehouse receipt business.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/contract/interface.h"
#include "runtime/contract/interface_module.h"
#include "services/proxy_base.h"
#include "services/string_array.h"

namespace services {

class ICDService : public rt::IInterface {
 public:
  // Identifies the interface itself, so it belongs to this set of methods and is computed at
  // compile time.
  static constexpr rt::Guid IID = rt::guid("{CE68E325-FE02-47F0-9C69-2D9DBFF68B09}");

  // Here and below, RtnMsg is a reference the caller must supply, separate from the bool result.
  virtual bool CD_DepotEnrolApply(const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool CD_DepotEnrolLossApply(const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool CD_DepotEnrolMailApply(const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool CD_DeoptSplit(const std::string& BillID, double Num, std::string& RtnMsg) = 0;
  virtual bool CD_DeoptSplitUnit(const std::string& BillID, double Num, std::string& RtnMsg) = 0;
  virtual bool CD_ImpawnApply(const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool CD_DepotMerge(const TStringArray* BillList, std::string& RtnMsg) = 0;

 protected:
  // Protected, so outside code cannot delete an object through an ICDService pointer.
  ~ICDService() = default;
};

class TCDService_Proxy : public rt::Implements<ProxyBase, ICDService> {
 public:
  static constexpr const char* kServiceName = "CDService";
  // Both shared pointers are moved on to the base, which receives the fixed name and the optional
  // serviceName as separate arguments; leaving the latter out passes an empty string.
  TCDService_Proxy(std::shared_ptr<platform::rpc::BinMessage> message,
      std::shared_ptr<platform::rpc::HttpChannel> channel, std::string serviceName = {})
      : Implements(std::move(message), std::move(channel), kServiceName, std::move(serviceName)) {}

  // With override, a signature that drifts from the interface stops the build instead of adding an
  // unrelated method.
  bool CD_DepotEnrolApply(const TStringArray* BillList, std::string& RtnMsg) override;
  bool CD_DepotEnrolLossApply(const TStringArray* BillList, std::string& RtnMsg) override;
  bool CD_DepotEnrolMailApply(const TStringArray* BillList, std::string& RtnMsg) override;
  bool CD_DeoptSplit(const std::string& BillID, double Num, std::string& RtnMsg) override;
  bool CD_DeoptSplitUnit(const std::string& BillID, double Num, std::string& RtnMsg) override;
  bool CD_ImpawnApply(const TStringArray* BillList, std::string& RtnMsg) override;
  bool CD_DepotMerge(const TStringArray* BillList, std::string& RtnMsg) override;
};

}  // namespace services
