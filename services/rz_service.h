#pragma once
// RzService of the financing library: financing intentions and applications.
#include <memory>
#include <string>

#include "platform/rpc/guid.h"
#include "services/proxy_base.h"
#include "services/string_array.h"

namespace services {

class IRzService {
 public:
  static inline const platform::rpc::Guid IID =
      *platform::rpc::Guid::fromText("{F8B6A263-C7BC-4BEF-A510-7BF7526434DD}");
  virtual ~IRzService() = default;

  virtual bool RZ_FinancingOrder(const std::string& TRADETYPE, const std::string& WSETDATE,
                                 const std::string& WSETNO, const std::string& FIRMID, std::string& RtnMsg) = 0;
  virtual bool RZ_ContFinancingApply(const std::string& FIRMID, const std::string& TRADETYPE,
                                     const std::string& SETDATE, const std::string& SETNO, double ApplyMoney,
                                     std::string& RtnMsg) = 0;
  virtual bool RZ_CDFinancingApply(const std::string& FIRMID, double PRICE, double NUM,
                                   const std::string& WAREKINDID, const std::string& SOURCEBILLID,
                                   double ApplyMoney, const std::string& TRADETYPE, std::string& RtnMsg) = 0;
  virtual bool RZ_GoodsDevolveNotify(const TParams* Params, std::string& RtnMsg) = 0;
};

class TRzService_Proxy : public ProxyBase, public IRzService {
 public:
  static constexpr const char* kServiceName = "RzService";
  TRzService_Proxy(std::shared_ptr<platform::rpc::BinMessage> message,
                   std::shared_ptr<platform::rpc::HttpChannel> channel, std::string serviceName = {})
      : ProxyBase(std::move(message), std::move(channel), kServiceName, std::move(serviceName)) {}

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
