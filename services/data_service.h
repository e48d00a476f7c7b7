#pragma once
// DataService: numbered queries answered with a table (or a single value).
#include <memory>
#include <string>

#include "platform/rpc/guid.h"
#include "services/proxy_base.h"
#include "services/string_array.h"

namespace services {

class IDataService {
 public:
  static inline const platform::rpc::Guid IID =
      *platform::rpc::Guid::fromText("{648BFECD-7A29-44CC-A3F5-7DA8ED8DA66B}");
  virtual ~IDataService() = default;

  // aParams may be null: it goes out as a nil array.
  virtual bool QueryData(const std::string& FunctionCode, const TStringArray* aParams, Binary& aStream,
                         std::string& aRtnMsg) = 0;
  virtual bool GetSingleValue(const std::string& FunctionCode, const TStringArray* aParams, Variant& aValue,
                              std::string& aRtnMsg) = 0;
};

class TDataService_Proxy : public ProxyBase, public IDataService {
 public:
  static constexpr const char* kServiceName = "DataService";
  TDataService_Proxy(std::shared_ptr<platform::rpc::BinMessage> message,
                     std::shared_ptr<platform::rpc::HttpChannel> channel, std::string serviceName = {})
      : ProxyBase(std::move(message), std::move(channel), kServiceName, std::move(serviceName)) {}

  bool QueryData(const std::string& FunctionCode, const TStringArray* aParams, Binary& aStream,
                 std::string& aRtnMsg) override;
  bool GetSingleValue(const std::string& FunctionCode, const TStringArray* aParams, Variant& aValue,
                      std::string& aRtnMsg) override;
};

}  // namespace services
