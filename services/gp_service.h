/*
 * Declares the GP operations as an abstract contract, and the proxy that sends them over the HTTP
 * channel. The proxy adds no fields of its own; message, channel and service name live in
 * ProxyBase. In each operation RtnMsg is the only out parameter, so an answer is one flag and one
 * text.
 */
#pragma once
// GPService: the GP trade type's business.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/contract/interface.h"
#include "runtime/contract/interface_module.h"
#include "services/proxy_base.h"
#include "services/string_array.h"

namespace services {

class IGPService : public rt::IInterface {
 public:
  // Built at compile time from the text. It identifies this contract, so it must differ from the
  // IID of the other services.
  static constexpr rt::Guid IID = rt::guid("{060BBB02-EE27-4C9D-AD0A-0AE2E5EF3865}");

  virtual bool GP_NewWareApply(const std::string& LinkMan, const std::string& LinkTel, const std::string& NewWareName, std::string& RtnMsg) = 0;
  // Sends WaterID ahead of the list, where GP_CDGPApply sends the list alone. GP_CDGPApplyZD takes
  // the same parameters as this one, so only the operation name tells the two requests apart.
  virtual bool GP_CDGPApplyEx(const std::string& WaterID, const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool GP_CDJCGPEx(const std::string& WaterID, const std::string& CANCELNUM, const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool GP_CDGPApplyZD(const std::string& WaterID, const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool GP_CDJCGPZD(const std::string& WaterID, const std::string& CANCELNUM, const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool GP_CDGPApply(const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool GP_CDJCGP(const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool GP_PayMent_Apply(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& TRADETYPE, std::int32_t SetNum, double PayMoney, std::string& RtnMsg) = 0;
  // SSInvoceMoney is text here but a double in IJQService::Invoic_Affirm, so a caller with a
  // number must format it first.
  virtual bool GP_Invoic_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, double YSInvoceMoney, const std::string& SSInvoceMoney, std::string& RtnMsg) = 0;
  virtual bool GP_Set_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, const std::string& DissentContent, std::string& RtnMsg) = 0;

 protected:
  // Protected, so code that holds a plain IGPService pointer cannot delete the object through it.
  ~IGPService() = default;
};

class TGPService_Proxy : public rt::Implements<ProxyBase, IGPService> {
 public:
  // ProxyBase keeps a view of this text and not a copy, so it must have static lifetime. With the
  // override "X" the request names "X", while fixedServiceName() still returns "GPService".
  static constexpr const char* kServiceName = "GPService";
  // Neither pointer may be null, because call() dereferences both. The proxy shares ownership, so
  // message and channel live at least as long as it does.
  TGPService_Proxy(std::shared_ptr<platform::rpc::BinMessage> message,
      std::shared_ptr<platform::rpc::HttpChannel> channel, std::string serviceName = {})
      : Implements(std::move(message), std::move(channel), kServiceName, std::move(serviceName)) {}

  bool GP_NewWareApply(const std::string& LinkMan, const std::string& LinkTel, const std::string& NewWareName, std::string& RtnMsg) override;
  bool GP_CDGPApplyEx(const std::string& WaterID, const TStringArray* BillList, std::string& RtnMsg) override;
  bool GP_CDJCGPEx(const std::string& WaterID, const std::string& CANCELNUM, const TStringArray* BillList, std::string& RtnMsg) override;
  bool GP_CDGPApplyZD(const std::string& WaterID, const TStringArray* BillList, std::string& RtnMsg) override;
  bool GP_CDJCGPZD(const std::string& WaterID, const std::string& CANCELNUM, const TStringArray* BillList, std::string& RtnMsg) override;
  bool GP_CDGPApply(const TStringArray* BillList, std::string& RtnMsg) override;
  bool GP_CDJCGP(const TStringArray* BillList, std::string& RtnMsg) override;
  bool GP_PayMent_Apply(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& TRADETYPE, std::int32_t SetNum, double PayMoney, std::string& RtnMsg) override;
  bool GP_Invoic_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, double YSInvoceMoney, const std::string& SSInvoceMoney, std::string& RtnMsg) override;
  bool GP_Set_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, const std::string& DissentContent, std::string& RtnMsg) override;
};

}  // namespace services
