/*
 * Declares the JQ contract and the proxy behind it. Lists passed in are plain pointers borrowed
 * for the call, while lists that come back use shared_ptr references, so the caller owns the
 * result. Each operation is a separate request over the shared message, and its bool comes from
 * the reply. A failure that throws during the dispatch gives no bool at all.
 */
#pragma once
// JQService: the JQ trade type's receipt and delivery business.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/contract/interface.h"
#include "runtime/contract/interface_module.h"
#include "services/proxy_base.h"
#include "services/string_array.h"

namespace services {

class IJQService : public rt::IInterface {
 public:
  // Built at compile time from the text, and must stay distinct from the other services'
  // identifiers.
  static constexpr rt::Guid IID = rt::guid("{2768AB98-4607-401D-9B2F-67ECEE020AEE}");

  // AllNum is meaningful only after the call returns: it is reset to 0 first, so a thrown dispatch
  // leaves 0 and not an earlier count.
  virtual bool Select_CDApply(const TStringArray* BillList, std::int32_t& AllNum, std::string& RtnMsg) = 0;
  virtual bool Select_CDSetRPT(const TStringArray* BillList, const std::string& WaterID, std::string& RtnMsg) = 0;
  // Needs only the WaterID, with no list, unlike Select_CDSetRPT.
  virtual bool UnSelect_CDSetRPT(const std::string& WaterID, std::string& RtnMsg) = 0;
  virtual bool Select_DepotID(const std::string& DepotID, const std::string& WareID, const std::string& BrandID, std::string& RtnMsg) = 0;
  virtual bool CDDM_Apply(const TStringArray* BillList, std::string& RtnMsg) = 0;
  virtual bool JCDM_Apply(const TStringArray* BillList, std::string& RtnMsg) = 0;
  // Both lists are input as well as output, so what the pointers hold before the call is sent
  // along. Start with empty pointers if no earlier list should go out. The bool is the sole
  // status, as there is no message text.
  virtual bool GetWareAndDepotInfo(std::shared_ptr<TStringArray>& WareList, std::shared_ptr<TStringArray>& DepotList) = 0;
  virtual bool MsgAwakeConfirm(const TStringArray* SeqIDList, std::string& RtnMsg) = 0;
  virtual bool PayMent_Apply(const std::string& WSetDate, const std::string& WSetNo, const std::string& TRADETYPE, std::string& RtnMsg) = 0;
  virtual bool ConferSet_Apply(const std::string& WSetDate, const std::string& WSetNo, std::int32_t XYNum, const std::string& OppFirmID, const std::string& Memo, std::string& RtnMsg) = 0;
  // SetNum is a Currency here but a 32-bit integer in IGPService::GP_PayMent_Apply, so the same
  // name does not mean the same encoding.
  virtual bool Set_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& ConfirmItem, const std::string& DissentContent, const std::string& TRADETYPE, Currency SetNum, std::string& RtnMsg) = 0;
  // Takes one amount, as a double, where GP_Invoic_Affirm takes two and wants SSInvoceMoney as
  // text.
  virtual bool Invoic_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& ConfirmItem, double SSInvoceMoney, const std::string& TRADETYPE, std::string& RtnMsg) = 0;

 protected:
  // Protected, so the object cannot be deleted through an IJQService pointer.
  ~IJQService() = default;
};

class TJQService_Proxy : public rt::Implements<ProxyBase, IJQService> {
 public:
  // Static, because ProxyBase stores only a view of it. It becomes the wire name when no override
  // is given.
  static constexpr const char* kServiceName = "JQService";
  // Message and channel must be non-null; both are dereferenced on each call.
  TJQService_Proxy(std::shared_ptr<platform::rpc::BinMessage> message,
      std::shared_ptr<platform::rpc::HttpChannel> channel, std::string serviceName = {})
      : Implements(std::move(message), std::move(channel), kServiceName, std::move(serviceName)) {}

  bool Select_CDApply(const TStringArray* BillList, std::int32_t& AllNum, std::string& RtnMsg) override;
  bool Select_CDSetRPT(const TStringArray* BillList, const std::string& WaterID, std::string& RtnMsg) override;
  bool UnSelect_CDSetRPT(const std::string& WaterID, std::string& RtnMsg) override;
  bool Select_DepotID(const std::string& DepotID, const std::string& WareID, const std::string& BrandID, std::string& RtnMsg) override;
  bool CDDM_Apply(const TStringArray* BillList, std::string& RtnMsg) override;
  bool JCDM_Apply(const TStringArray* BillList, std::string& RtnMsg) override;
  bool GetWareAndDepotInfo(std::shared_ptr<TStringArray>& WareList, std::shared_ptr<TStringArray>& DepotList) override;
  bool MsgAwakeConfirm(const TStringArray* SeqIDList, std::string& RtnMsg) override;
  bool PayMent_Apply(const std::string& WSetDate, const std::string& WSetNo, const std::string& TRADETYPE, std::string& RtnMsg) override;
  bool ConferSet_Apply(const std::string& WSetDate, const std::string& WSetNo, std::int32_t XYNum, const std::string& OppFirmID, const std::string& Memo, std::string& RtnMsg) override;
  bool Set_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& ConfirmItem, const std::string& DissentContent, const std::string& TRADETYPE, Currency SetNum, std::string& RtnMsg) override;
  bool Invoic_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& ConfirmItem, double SSInvoceMoney, const std::string& TRADETYPE, std::string& RtnMsg) override;
};

}  // namespace services
