/*
 * Declares the abstract interface for the financing calls and the proxy that implements it over a
 * shared message and channel. The tests ask a remote-service component for the interface and
 * receive the proxy behind it, so callers need only the abstract type. The inputs are const, and
 * the service's answer comes back through RtnMsg beside the bool result.
 */
#pragma once
// RzService of the financing library: financing intentions and applications.
#include <memory>
#include <string>

#include "runtime/contract/interface.h"
#include "runtime/contract/interface_module.h"
#include "services/proxy_base.h"
#include "services/string_array.h"

namespace services {

class IRzService : public rt::IInterface {
 public:
  // Lookup goes by this id and not by the class name: asking another service's proxy for this
  // interface yields null.
  static constexpr rt::Guid IID = rt::guid("{F8B6A263-C7BC-4BEF-A510-7BF7526434DD}");

  virtual bool RZ_FinancingOrder(const std::string& TRADETYPE, const std::string& WSETDATE,
                                 const std::string& WSETNO, const std::string& FIRMID, std::string& RtnMsg) = 0;
  virtual bool RZ_ContFinancingApply(const std::string& FIRMID, const std::string& TRADETYPE,
                                     const std::string& SETDATE, const std::string& SETNO, double ApplyMoney,
                                     std::string& RtnMsg) = 0;
  virtual bool RZ_CDFinancingApply(const std::string& FIRMID, double PRICE, double NUM,
                                   const std::string& WAREKINDID, const std::string& SOURCEBILLID,
                                   double ApplyMoney, const std::string& TRADETYPE, std::string& RtnMsg) = 0;
  virtual bool RZ_GoodsDevolveNotify(const TParams* Params, std::string& RtnMsg) = 0;

 protected:
  // Protected and non-virtual, so no caller can delete a proxy through an IRzService pointer;
  // ownership has to come from the concrete type, as with a shared_ptr made for the proxy.
  ~IRzService() = default;
};

class TRzService_Proxy : public rt::Implements<ProxyBase, IRzService> {
 public:
  // Stays the answer of fixedServiceName() even when the constructor is given another serviceName.
  // With "OtherRz" passed, the request carries "OtherRz" while the fixed name remains "RzService".
  static constexpr const char* kServiceName = "RzService";
  // Both pointers are shared, so several proxies can work over one message and one channel.
  TRzService_Proxy(std::shared_ptr<platform::rpc::BinMessage> message,
                   std::shared_ptr<platform::rpc::HttpChannel> channel, std::string serviceName = {})
      : Implements(std::move(message), std::move(channel), kServiceName, std::move(serviceName)) {}

  bool RZ_FinancingOrder(const std::string& TRADETYPE, const std::string& WSETDATE, const std::string& WSETNO,
                         const std::string& FIRMID, std::string& RtnMsg) override;
  bool RZ_ContFinancingApply(const std::string& FIRMID, const std::string& TRADETYPE, const std::string& SETDATE,
                             const std::string& SETNO, double ApplyMoney, std::string& RtnMsg) override;
  bool RZ_CDFinancingApply(const std::string& FIRMID, double PRICE, double NUM, const std::string& WAREKINDID,
                           const std::string& SOURCEBILLID, double ApplyMoney, const std::string& TRADETYPE,
                           std::string& RtnMsg) override;
  bool RZ_GoodsDevolveNotify(const TParams* Params, std::string& RtnMsg) override;
};

}  // namespace services
