/*
 * Declares the query contract and its proxy. A function code and a string array go out; a binary
 * block or one variant comes back, followed by a text. The bool is the reply's own Result, read
 * ahead of both outs.
 */
#pragma once
// DataService: numbered queries answered with a table (or a single value).
#include <memory>
#include <string>

#include "runtime/contract/interface.h"
#include "runtime/contract/interface_module.h"
#include "services/proxy_base.h"
#include "services/string_array.h"

namespace services {

class IDataService : public rt::IInterface {
 public:
  static constexpr rt::Guid IID = rt::guid("{648BFECD-7A29-44CC-A3F5-7DA8ED8DA66B}");

  // aParams may be null: it goes out as a nil array.
  virtual bool QueryData(const std::string& FunctionCode, const TStringArray* aParams, Binary& aStream,
                         std::string& aRtnMsg) = 0;
  virtual bool GetSingleValue(const std::string& FunctionCode, const TStringArray* aParams, Variant& aValue,
                              std::string& aRtnMsg) = 0;

 protected:
  ~IDataService() = default;
};

class TDataService_Proxy : public rt::Implements<ProxyBase, IDataService> {
 public:
  static constexpr const char* kServiceName = "DataService";
  TDataService_Proxy(std::shared_ptr<platform::rpc::BinMessage> message,
                     std::shared_ptr<platform::rpc::HttpChannel> channel, std::string serviceName = {})
      : Implements(std::move(message), std::move(channel), kServiceName, std::move(serviceName)) {}

  bool QueryData(const std::string& FunctionCode, const TStringArray* aParams, Binary& aStream,
                 std::string& aRtnMsg) override;
  // aValue and aRtnMsg are reset before anything is sent, so if the dispatch throws, the caller
  // finds an empty Variant and text and not those of an earlier query.
  bool GetSingleValue(const std::string& FunctionCode, const TStringArray* aParams, Variant& aValue,
                      std::string& aRtnMsg) override;
};

}  // namespace services
