#pragma once
// The binary message of one remote call: the request a proxy writes and the
// reply it reads back. One message object serves many calls in sequence and
// keeps one client id, by which the middleware knows the session.
#include <concepts>
#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "platform/rpc/bin_reader.h"
#include "platform/rpc/bin_writer.h"
#include "platform/rpc/guid.h"
#include "platform/rpc/wire_types.h"

namespace platform::rpc {

inline constexpr std::size_t kMinSizeForCompression = 4096;
inline constexpr std::size_t kMaxDecompressedMessageSize = 64 * 1024 * 1024;

class BinMessage {
 public:
  explicit BinMessage(Guid clientId = Guid::create());

  const Guid& clientId() const { return clientId_; }
  void setMaxMessageSize(std::size_t bytes) { maxMessageSize_ = bytes; }

  // Marks the message busy for one call; a second call that overlaps raises
  // EROMessageInUse instead of mixing its values into this one.
  class CallScope {
   public:
    explicit CallScope(BinMessage& message);
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

   private:
    BinMessage& message_;
    bool nested_ = false;
  };
  // Lets one nested call on the running call's own thread use the message while
  // its request is already sent and its reply not yet read (the login run from
  // inside a failing call). Other threads are still refused.
  class LendScope {
   public:
    explicit LendScope(BinMessage& message);
    ~LendScope();
    LendScope(const LendScope&) = delete;
    LendScope& operator=(const LendScope&) = delete;

   private:
    BinMessage& message_;
    bool wasLent_;
  };

  // Request side: service and operation, then the in parameters in order.
  void initializeRequest(std::string_view service, std::string_view operation);
  void writeString(std::string_view utf8) { writer_.writeString(utf8); }
  void writeInteger(std::int32_t value) { writer_.writeInt32(value); }
  void writeDouble(double value) { writer_.writeDouble(value); }
  void writeCurrency(Currency value) { writer_.writeInt64(value.scaled); }
  void writeBoolean(bool value) { writer_.writeInt32(value ? 1 : 0); }
  void writeBinary(const Binary& value) { writer_.writeBinary(value); }
  void writeVariant(const Variant& value);
  void writeStruct(const WireStruct* value);  // null writes nil
  void writeArray(const WireArray* value);    // null writes nil
  // The request as it goes on the wire (compressed when long).
  Bytes requestBytes() const;

  // Reply side. Loading an exception reply raises the registered class;
  // a reply that does not decode raises EROInvalidMessage.
  void loadReply(std::span<const std::uint8_t> data);
  std::string readString() { return reader_.readString(); }
  void readString(std::string& into) { reader_.readString(into); }
  std::int32_t readInteger() { return reader_.readInt32(); }
  double readDouble() { return reader_.readDouble(); }
  Currency readCurrency() { return Currency{reader_.readInt64()}; }
  bool readBoolean() { return reader_.readInt32() != 0; }
  Binary readBinary() { return reader_.readBinary(); }
  Variant readVariant();
  // The record the reply names, created through the type registry; null for nil.
  std::unique_ptr<WireStruct> readStruct();
  // Fills the array; false (array untouched) for nil.
  bool readArray(WireArray& into);
  // Replaces `array` with the reply's array, null for nil; a broken reply
  // leaves it untouched. The array it replaces, when no other shared pointer
  // holds it, is kept for the next read of its type, which fills it again
  // instead of a fresh one: each of its strings keeps its memory, so a large
  // reply read call after call allocates nothing. (A weak pointer is not
  // counted: one kept to a replaced array may find it refilled.)
  template <std::derived_from<WireArray> T>
  void readArray(std::shared_ptr<T>& array) {
    std::shared_ptr<T> read = std::dynamic_pointer_cast<T>(spareArray_);
    if (read)
      spareArray_.reset();
    else
      read = std::make_shared<T>();
    const bool present = readArray(*read);
    if (array.use_count() == 1) spareArray_ = std::move(array);
    array = present ? std::move(read) : nullptr;
  }

  // Drops request and reply; the client id, the reply storage and the kept array stay.
  void clear();

 private:
  Guid clientId_;
  std::size_t maxMessageSize_ = kMaxDecompressedMessageSize;
  BinWriter writer_;
  // Holds the last reply; kept, and grown only, so the next reply needs no new buffer.
  Bytes replyStorage_;
  // The array the last read through a shared pointer replaced (see readArray).
  std::shared_ptr<WireArray> spareArray_;
  BinReader reader_;
  // Who may use the message: one call, and while that call lends it, one
  // nested call on the same thread.
  std::mutex callGuard_;
  bool busy_ = false;
  std::thread::id owner_;
  bool lent_ = false;
  bool nestedBusy_ = false;
};

}  // namespace platform::rpc
