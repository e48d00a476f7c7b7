/*
 * Declares the JJ operations and the proxy that performs them remotely. A caller uses the
 * interface; the proxy turns each call into a request under its wire service name and waits for
 * the reply's flag and text. The operations share one message object but no JJ state, so any order
 * required between them is not enforced here. Parameter order and types in these declarations
 * mirror what is written to the request.
 */
#pragma once
// JJService: the JJ trade type's business.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/contract/interface.h"
#include "runtime/contract/interface_module.h"
#include "services/proxy_base.h"
#include "services/string_array.h"

namespace services {

class IJJService : public rt::IInterface {
 public:
  // Built at compile time. This identifier, not the class name, is what stands for the contract
  // when an interface is asked for by Guid.
  static constexpr rt::Guid IID = rt::guid("{9CD2958F-296E-4076-BBD8-EFAFE653AABC}");

  // RtnMsg must not be the same string as an input. Outs are cleared before ins are written, so
  // passing one variable as both LinkMan and RtnMsg would send an empty LinkMan.
  virtual bool JJ_NewWareApply(const std::string& LinkMan, const std::string& LinkTel, const std::string& NewWareName, std::string& RtnMsg) = 0;
  virtual bool JJ_ClientApply(const std::string& RegDate, const std::string& SectType, const std::string& Grantor, const std::string& GrantorTel, const std::string& HaveFlag, const std::string& JJWareKindName, std::int32_t Num, const std::string& Model, const std::string& MakeDate, const std::string& MakeArea, const std::string& Factory, const std::string& Brand, const std::string& Hourse, const std::string& SDate, const std::string& DiffRange, const std::string& Memo, const std::string& Attrib, std::string& RtnMsg) = 0;
  // Takes the parameters of JJ_ClientApply plus six more, placed between Memo and Attrib. OnceNum
  // is a double although Num is a 32-bit integer, so the two are encoded differently.
  virtual bool JJ_ClientApplyEx(const std::string& RegDate, const std::string& SectType, const std::string& Grantor, const std::string& GrantorTel, const std::string& HaveFlag, const std::string& JJWareKindName, std::int32_t Num, const std::string& Model, const std::string& MakeDate, const std::string& MakeArea, const std::string& Factory, const std::string& Brand, const std::string& Hourse, const std::string& SDate, const std::string& DiffRange, const std::string& Memo, double OpenPrice, double UDRange, double RtnPrice, double HighPrice, double OnceNum, const std::string& OverPriceFlag, const std::string& Attrib, std::string& RtnMsg) = 0;
  // BillList is borrowed for the length of the call; the proxy keeps no pointer to it afterwards.
  virtual bool JJ_ConsignJD(const std::string& ReqDate, const std::string& WaterID, const TStringArray* BillList, const std::string& PAYBILLFLAG, std::string& RtnMsg) = 0;
  // Names an existing WareID where JJ_ClientApply describes the goods field by field; the four
  // strings from SectType to HaveFlag keep the same order in both.
  virtual bool JJ_JJMenApply(const std::string& WareID, const std::string& SectType, const std::string& Grantor, const std::string& GrantorTel, const std::string& HaveFlag, std::string& RtnMsg) = 0;
  // YSInvoceMoney and SSInvoceMoney are neighbouring doubles, so the compiler cannot notice if a
  // caller exchanges them.
  virtual bool JJ_ConferSet_Apply(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, double YSInvoceMoney, double SSInvoceMoney, std::string& RtnMsg) = 0;
  // Takes a WareID, which IJQService::Set_Affirm does not, and lacks that method's TRADETYPE and
  // SetNum.
  virtual bool Set_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, const std::string& DissentContent, std::string& RtnMsg) = 0;

 protected:
  // Protected, so an IJJService pointer gives the use of the object but not the right to delete
  // it.
  ~IJJService() = default;
};

class TJJService_Proxy : public rt::Implements<ProxyBase, IJJService> {
 public:
  // Used when the constructor gets an empty serviceName. It also remains the answer of
  // fixedServiceName() when another wire name is given.
  static constexpr const char* kServiceName = "JJService";
  // Message and channel must be non-null, since call() dereferences them. The four arguments reach
  // ProxyBase in its own order, with the fixed name ahead of the override.
  TJJService_Proxy(std::shared_ptr<platform::rpc::BinMessage> message,
      std::shared_ptr<platform::rpc::HttpChannel> channel, std::string serviceName = {})
      : Implements(std::move(message), std::move(channel), kServiceName, std::move(serviceName)) {}

  bool JJ_NewWareApply(const std::string& LinkMan, const std::string& LinkTel, const std::string& NewWareName, std::string& RtnMsg) override;
  bool JJ_ClientApply(const std::string& RegDate, const std::string& SectType, const std::string& Grantor, const std::string& GrantorTel, const std::string& HaveFlag, const std::string& JJWareKindName, std::int32_t Num, const std::string& Model, const std::string& MakeDate, const std::string& MakeArea, const std::string& Factory, const std::string& Brand, const std::string& Hourse, const std::string& SDate, const std::string& DiffRange, const std::string& Memo, const std::string& Attrib, std::string& RtnMsg) override;
  bool JJ_ClientApplyEx(const std::string& RegDate, const std::string& SectType, const std::string& Grantor, const std::string& GrantorTel, const std::string& HaveFlag, const std::string& JJWareKindName, std::int32_t Num, const std::string& Model, const std::string& MakeDate, const std::string& MakeArea, const std::string& Factory, const std::string& Brand, const std::string& Hourse, const std::string& SDate, const std::string& DiffRange, const std::string& Memo, double OpenPrice, double UDRange, double RtnPrice, double HighPrice, double OnceNum, const std::string& OverPriceFlag, const std::string& Attrib, std::string& RtnMsg) override;
  bool JJ_ConsignJD(const std::string& ReqDate, const std::string& WaterID, const TStringArray* BillList, const std::string& PAYBILLFLAG, std::string& RtnMsg) override;
  bool JJ_JJMenApply(const std::string& WareID, const std::string& SectType, const std::string& Grantor, const std::string& GrantorTel, const std::string& HaveFlag, std::string& RtnMsg) override;
  bool JJ_ConferSet_Apply(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, double YSInvoceMoney, double SSInvoceMoney, std::string& RtnMsg) override;
  bool Set_Affirm(const std::string& SetDate, const std::string& SetNo, const std::string& WareID, const std::string& ConfirmItem, const std::string& DissentContent, std::string& RtnMsg) override;
};

}  // namespace services
