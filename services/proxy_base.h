#pragma once
// What every service proxy does on a call: clear the outs, write the request
// with the ins in declared order, dispatch, read "Result" and the outs, and
// leave the shared message clean whatever happened.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rpc/bin_message.h"
#include "platform/rpc/http_channel.h"
#include "platform/rpc/wire_types.h"
#include "runtime/contract/guid.h"

namespace services {

using platform::rpc::Binary;
using platform::rpc::Currency;
using platform::rpc::Variant;

namespace param {

template <class T>
struct In {
  const T& value;
};
template <class T>
struct Out {
  T& value;
};
template <class T>
struct InOut {
  T& value;
};

template <class T>
In<T> in(const T& value) {
  return {value};
}
template <class T>
Out<T> out(T& value) {
  return {value};
}
template <class T>
InOut<T> inOut(T& value) {
  return {value};
}

using platform::rpc::BinMessage;

inline void write(BinMessage& m, const std::string& v) { m.writeString(v); }
inline void write(BinMessage& m, std::int32_t v) { m.writeInteger(v); }
inline void write(BinMessage& m, double v) { m.writeDouble(v); }
inline void write(BinMessage& m, Currency v) { m.writeCurrency(v); }
inline void write(BinMessage& m, bool v) { m.writeBoolean(v); }
inline void write(BinMessage& m, const Binary& v) { m.writeBinary(v); }
template <std::derived_from<platform::rpc::WireStruct> T>
void write(BinMessage& m, const T* v) {
  m.writeStruct(v);
}
template <std::derived_from<platform::rpc::WireArray> T>
void write(BinMessage& m, const T* v) {
  m.writeArray(v);
}
template <std::derived_from<platform::rpc::WireArray> T>
void write(BinMessage& m, const std::shared_ptr<T>& v) {
  m.writeArray(v.get());
}

inline void read(BinMessage& m, std::string& v) { v = m.readString(); }
inline void read(BinMessage& m, std::int32_t& v) { v = m.readInteger(); }
inline void read(BinMessage& m, Binary& v) { v = m.readBinary(); }
inline void read(BinMessage& m, Variant& v) { v = m.readVariant(); }
template <std::derived_from<platform::rpc::WireArray> T>
void read(BinMessage& m, std::shared_ptr<T>& v) {
  m.readArray(v);
}

template <class P>
void clearOut(P&) {}
template <class T>
void clearOut(Out<T>& p) {
  p.value = T{};
}
template <class P>
void writeIn(BinMessage&, P&) {}
template <class T>
void writeIn(BinMessage& m, In<T>& p) {
  write(m, p.value);
}
template <class T>
void writeIn(BinMessage& m, InOut<T>& p) {
  write(m, p.value);
}
template <class P>
void readOut(BinMessage&, P&) {}
template <class T>
void readOut(BinMessage& m, Out<T>& p) {
  read(m, p.value);
}
template <class T>
void readOut(BinMessage& m, InOut<T>& p) {
  read(m, p.value);
}

}  // namespace param

class ProxyBase {
 public:
  // serviceName overrides the class's fixed wire name when not empty.
  ProxyBase(std::shared_ptr<platform::rpc::BinMessage> message, std::shared_ptr<platform::rpc::HttpChannel> channel,
            std::string_view fixedServiceName, std::string serviceName)
      : message_(std::move(message)),
        channel_(std::move(channel)),
        fixedServiceName_(fixedServiceName),
        wireServiceName_(serviceName.empty() ? std::string(fixedServiceName) : std::move(serviceName)) {}

  virtual ~ProxyBase() = default;
  ProxyBase(const ProxyBase&) = delete;
  ProxyBase& operator=(const ProxyBase&) = delete;

  // The name of the proxy's class of service, whatever name it was made with.
  std::string_view fixedServiceName() const { return fixedServiceName_; }
  const std::string& wireServiceName() const { return wireServiceName_; }

 protected:
  // A proxy answers only the interface it implements (see rt::Implements).
  virtual void* FindInterface(const rt::Guid&) { return nullptr; }

  // Parameters in declared order, each wrapped by param::in, param::out or param::inOut.
  template <class... Params>
  bool call(std::string_view operation, Params... params) {
    (param::clearOut(params), ...);
    platform::rpc::BinMessage::CallScope scope(*message_);
    message_->initializeRequest(wireServiceName_, operation);
    (param::writeIn(*message_, params), ...);
    channel_->dispatch(*message_);
    const bool result = message_->readBoolean();
    (param::readOut(*message_, params), ...);
    return result;
  }

 private:
  std::shared_ptr<platform::rpc::BinMessage> message_;
  std::shared_ptr<platform::rpc::HttpChannel> channel_;
  std::string_view fixedServiceName_;  // each proxy class's static constant
  std::string wireServiceName_;
};

}  // namespace services
