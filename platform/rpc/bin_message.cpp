/*
 * Carries one remote call through a writer for the request and a reader for the reply. A request
 * collects names and parameters in the writer, and requestBytes frames them; loadReply unpacks the
 * answer into the kept storage, raises it if it is an exception, and otherwise leaves the reader
 * at the first result value. Values carry no field names, so reads must follow the order of the
 * writes on the other side. CallScope and LendScope guard the busy flags under one mutex, which is
 * held only while the flags change and not for the whole call.
 */
#include "platform/rpc/bin_message.h"

#include "platform/rpc/bin_frame.h"
#include "platform/rpc/exception_registry.h"
#include "platform/rpc/remote_error.h"
#include "platform/rpc/type_registry.h"

namespace platform::rpc {
namespace {

// Variant type codes as the original platform numbers them.
enum VariantCode : std::int32_t {
  kVarEmpty = 0,
  kVarNull = 1,
  kVarInteger = 3,
  kVarDouble = 5,
  kVarBoolean = 11,
  kVarString = 0x100,
};

}  // namespace

BinMessage::BinMessage(Guid clientId) : clientId_(clientId) {}

// A free message is taken by the current thread; a lent one admits a single nested call from its
// owner. When the constructor throws, its destructor does not run, so the refused call cannot
// clear the message or free the flags of the running one.
BinMessage::CallScope::CallScope(BinMessage& message) : message_(message) {
  const std::lock_guard lock(message_.callGuard_);
  if (!message_.busy_) {
    message_.busy_ = true;
    message_.owner_ = std::this_thread::get_id();
  } else if (message_.lent_ && !message_.nestedBusy_ && message_.owner_ == std::this_thread::get_id()) {
    message_.nestedBusy_ = true;
    nested_ = true;
  } else {
    throw EROMessageInUse("The message is in use by another call; calls on one message must not overlap");
  }
}

BinMessage::CallScope::~CallScope() {
  const std::lock_guard lock(message_.callGuard_);
  // Cleared before the flag falls, so the next call finds no old values. The end of a nested call
  // wipes the outer request too.
  message_.clear();
  (nested_ ? message_.nestedBusy_ : message_.busy_) = false;
}

BinMessage::LendScope::LendScope(BinMessage& message) : message_(message) {
  const std::lock_guard lock(message_.callGuard_);
  // The earlier value is put back at the end, so an inner lend does not end an outer one.
  wasLent_ = message_.lent_;
  message_.lent_ = true;
}

BinMessage::LendScope::~LendScope() {
  const std::lock_guard lock(message_.callGuard_);
  message_.lent_ = wasLent_;
}

void BinMessage::initializeRequest(std::string_view service, std::string_view operation) {
  clear();
  writer_.writeString(service);
  writer_.writeString(operation);
}

void BinMessage::writeVariant(const Variant& value) {
  std::visit(
      [this](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          writer_.writeInt32(kVarEmpty);
        } else if constexpr (std::is_same_v<T, VariantNull>) {
          writer_.writeInt32(kVarNull);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          // The type code precedes the value, each in four bytes: integer 7 goes out as 03 00 00
          // 00 07 00 00 00.
          writer_.writeInt32(kVarInteger);
          writer_.writeInt32(v);
        } else if constexpr (std::is_same_v<T, double>) {
          writer_.writeInt32(kVarDouble);
          writer_.writeDouble(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          writer_.writeInt32(kVarBoolean);
          writeBoolean(v);
        } else {
          writer_.writeInt32(kVarString);
          writer_.writeString(v);
        }
      },
      value);
}

void BinMessage::writeStruct(const WireStruct* value) {
  writer_.writeByte(value ? 1 : 0);
  if (!value) return;
  // The name lets the receiver choose the class before it reads the fields; readStruct relies on
  // the same order.
  writer_.writeString(value->typeName());
  value->writeFields(*this);
}

void BinMessage::writeArray(const WireArray* value) {
  writer_.writeByte(value ? 1 : 0);
  if (!value) return;
  writer_.writeInt32(value->wireCount());
  value->writeItems(*this);
}

Bytes BinMessage::requestBytes() const {
  return buildFrame(FrameType::Message, clientId_, writer_.bytes(), kMinSizeForCompression);
}

void BinMessage::loadReply(std::span<const std::uint8_t> data) {
  // The reader lets go of the last reply first: its storage is reused for this one.
  reader_ = BinReader();
  const ReceivedFrame frame = parseFrame(data, maxMessageSize_, replyStorage_);
  reader_ = BinReader(frame.body);
  // An exception body starts with class name and message, where a normal reply has service and
  // operation.
  if (frame.type == FrameType::Exception) {
    const std::string className = reader_.readString();
    const std::string message = reader_.readString();
    ExceptionRegistry::instance().create(className, message)->raise();
  }
  // Both names are read only to move past them; they are not compared with the request.
  reader_.readString();  // service name
  reader_.readString();  // operation name
}

Variant BinMessage::readVariant() {
  const std::int32_t code = reader_.readInt32();
  switch (code) {
    case kVarEmpty: return std::monostate{};
    case kVarNull: return VariantNull{};
    case kVarInteger: return reader_.readInt32();
    case kVarDouble: return reader_.readDouble();
    case kVarBoolean: return readBoolean();
    case kVarString: return reader_.readString();
    default: throw EROInvalidMessage("Message carries a variant of unknown type " + std::to_string(code));
  }
}

std::unique_ptr<WireStruct> BinMessage::readStruct() {
  if (reader_.readByte() == 0) return nullptr;
  const std::string typeName = reader_.readString();
  std::unique_ptr<WireType> created = TypeRegistry::instance().create(typeName);
  // The cast of a null pointer gives null, so an unregistered name and a registered type that is
  // no record end in the same error. Until release, created still owns the object and frees it on
  // that throw.
  auto* record = dynamic_cast<WireStruct*>(created.get());
  if (!record) throw EROInvalidMessage("Message names an unknown record type \"" + typeName + "\"");
  created.release();
  // Owned again before readFields, which may throw on a broken reply.
  std::unique_ptr<WireStruct> result(record);
  result->readFields(*this);
  return result;
}

bool BinMessage::readArray(WireArray& into) {
  if (reader_.readByte() == 0) return false;
  // The smallest item size lets readCount refuse an impossible count before any item is read.
  into.readItems(*this, reader_.readCount(into.minItemWireSize()));
  return true;
}

void BinMessage::clear() {
  writer_.clear();
  reader_ = BinReader();
}

}  // namespace platform::rpc
