/*
 * Turns request bytes into a DecodedRequest and reply values into bytes. Decoding checks the fixed
 * header, inflates the body when the flag bit is set, and walks it with a Cursor. Values carry no
 * kind tag, so service and operation are read first and their catalogue signature tells readValue
 * what comes next. Encoding runs the other way: a Sink gathers the body and frame puts the header
 * before it, compressing bodies above a limit.
 */
#include "testbed/middleware/wire_codec.h"

#include <zlib.h>

#include <cstring>

#include "platform/core/gbk.h"

namespace testbed {
namespace {

// 5 bytes of magic, 1 of flags, 1 of message type, 5 zeros and 16 of client id: 28.
constexpr std::size_t kHeader = 28;
// Tested between chunks, so the output can pass it by up to one 16384-byte chunk.
constexpr std::size_t kMaxInflated = 64 * 1024 * 1024;

// Keeps a reference to the data, so the string must outlive the cursor. Reads check the remaining
// length first, so pos_ stays within the data.
class Cursor {
 public:
  explicit Cursor(const std::string& data) : data_(data) {}
  std::uint64_t little(int bytes) {
    need(bytes);
    std::uint64_t value = 0;
    // The lowest byte comes first on the wire, so the loop runs from the last byte back: 2C 01 00
    // 00 gives 0x012C, 300.
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data_[pos_ + i]);
    pos_ += bytes;
    return value;
  }
  std::int32_t int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(little(4))); }
  std::string raw(std::int64_t size) {
    // Checked before the cast to size_t, which would turn a negative length into a huge one.
    if (size < 0) throw DecodeError("negative length");
    need(static_cast<std::size_t>(size));
    std::string out = data_.substr(pos_, size);
    pos_ += size;
    return out;
  }
  std::string text() { return platform::fromGbk(raw(int32())); }
  bool presentByte() { return raw(1)[0] != 0; }
  bool atEnd() const { return pos_ == data_.size(); }

 private:
  void need(std::size_t size) const {
    // Compares with what is left instead of adding to pos_, as a large size could make the sum
    // wrap.
    if (size > data_.size() - pos_) throw DecodeError("request truncated");
  }
  const std::string& data_;
  std::size_t pos_ = 0;
};

class Sink {
 public:
  void little(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  void text(const std::string& utf8) {
    const std::string gbk = platform::toGbk(utf8);
    // The length counts GBK bytes, not UTF-8 ones: "融资" is 6 bytes in UTF-8 but goes out with
    // length 4.
    little(gbk.size(), 4);
    out += gbk;
  }
  std::string out;
};

WireValue readValue(Cursor& in, WireKind kind) {
  WireValue value;
  value.kind = kind;
  switch (kind) {
    case WireKind::String: value.text = in.text(); break;
    case WireKind::Integer: value.number = in.int32(); break;
    case WireKind::Double: {
      const std::uint64_t bits = in.little(8);
      std::memcpy(&value.real, &bits, 8);
      break;
    }
    case WireKind::Currency: value.number = static_cast<std::int64_t>(in.little(8)); break;
    case WireKind::Boolean: value.number = in.int32(); break;
    case WireKind::Binary:
      value.present = in.presentByte();
      // A nil value is the presence byte alone; no length follows it.
      if (value.present) value.text = in.raw(in.int32());
      break;
    case WireKind::StringArray:
      value.present = in.presentByte();
      // A count of zero or less gives a present but empty array. A count larger than the data ends
      // in DecodeError, since each item needs at least its 4 length bytes.
      if (value.present)
        for (std::int32_t n = in.int32(), i = 0; i < n; ++i) value.items.push_back(in.text());
      break;
    case WireKind::Record:
      value.present = in.presentByte();
      if (value.present) {
        value.text = in.text();
        // The wire holds no field count, so it comes from the type name. An unknown type has to
        // stop the decoding, because the start of the next parameter cannot be found.
        const int fields = recordFieldCount(value.text);
        if (fields == 0) throw DecodeError("unknown record type " + value.text);
        for (int i = 0; i < fields; ++i) value.items.push_back(in.text());
      }
      break;
    case WireKind::Variant: throw DecodeError("variants are never sent");
  }
  return value;
}

// Writes the layouts readValue reads, and Variant besides. No kind is written, so the receiver
// must know the order of the values.
void writeValue(Sink& out, const WireValue& value) {
  switch (value.kind) {
    case WireKind::String: out.text(value.text); break;
    case WireKind::Integer:
    // The cast extends the sign and little keeps the low 4 bytes, so -1 goes out as FF FF FF FF.
    case WireKind::Boolean: out.little(static_cast<std::uint64_t>(value.number), 4); break;
    case WireKind::Double: {
      std::uint64_t bits;
      std::memcpy(&bits, &value.real, 8);
      out.little(bits, 8);
      break;
    }
    case WireKind::Currency: out.little(static_cast<std::uint64_t>(value.number), 8); break;
    case WireKind::Binary:
      out.little(value.present ? 1 : 0, 1);
      if (value.present) {
        out.little(value.text.size(), 4);
        out.out += value.text;
      }
      break;
    case WireKind::StringArray:
      out.little(value.present ? 1 : 0, 1);
      if (value.present) {
        out.little(value.items.size(), 4);
        for (const auto& item : value.items) out.text(item);
      }
      break;
    case WireKind::Record:
      out.little(value.present ? 1 : 0, 1);
      if (value.present) {
        out.text(value.text);
        for (const auto& field : value.items) out.text(field);
      }
      break;
    case WireKind::Variant:
      out.little(static_cast<std::uint32_t>(value.variantCode), 4);
      switch (value.variantCode) {
        case 3:  // Integer
        case 11:  // Boolean
          out.little(static_cast<std::uint64_t>(value.number), 4);
          break;
        case 5: {  // Double
          std::uint64_t bits;
          std::memcpy(&bits, &value.real, 8);
          out.little(bits, 8);
          break;
        }
        case 0x100: out.text(value.text); break;  // String
        default: break;  // unassigned and null carry nothing
      }
      break;
  }
}

std::string inflateAll(const std::string& packed) {
  // Zeroed fields make zlib use its default allocator.
  z_stream stream{};
  inflateInit(&stream);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string out;
  char chunk[16384];
  int status = Z_OK;
  while (status == Z_OK && out.size() <= kMaxInflated) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk, sizeof chunk - stream.avail_out);
    // Input used up with room left in the chunk means the stream was cut short. If the chunk is
    // full, more output may be pending, so the loop goes round again.
    if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_BUF_ERROR;
  }
  // Comes before the throw, so zlib's state is released on failure too.
  inflateEnd(&stream);
  if (status != Z_STREAM_END) throw DecodeError("compressed request does not inflate");
  return out;
}

std::string frame(const ClientId& clientId, std::uint8_t type, std::string body, std::size_t compressAbove) {
  std::string head = "RO107";
  // A body of exactly compressAbove bytes stays plain: with 4096, compression starts at 4097.
  const bool compress = body.size() > compressAbove;
  head += static_cast<char>(compress ? 1 : 0);
  head += static_cast<char>(type);
  // Fills bytes 7 to 11, so that the client id starts at offset 12, where decodeRequest reads it.
  head.append(5, '\0');
  head.append(reinterpret_cast<const char*>(clientId.data()), clientId.size());
  if (compress) {
    // An upper bound at first; compress2 replaces it with the real length, to which packed is then
    // cut.
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
              static_cast<uLong>(body.size()), Z_BEST_SPEED);
    packed.resize(size);
    body = std::move(packed);
  }
  return head + body;
}

}  // namespace

DecodedRequest decodeRequest(const std::string& data) {
  // The length test comes first, as the fixed offsets below need a whole header.
  if (data.size() < kHeader || data.compare(0, 5, "RO107") != 0) throw DecodeError("not a binary message");
  DecodedRequest request;
  request.compressed = (data[5] & 1) != 0;
  if (data[6] != 0) throw DecodeError("a request must be of message type 0");
  std::memcpy(request.clientId.data(), data.data() + 12, 16);
  const std::string body = request.compressed ? inflateAll(data.substr(kHeader)) : data.substr(kHeader);
  Cursor in(body);
  request.service = in.text();
  request.operation = in.text();
  const OperationSignature* signature = findOperation(request.service, request.operation);
  // Without a signature the remaining bytes cannot be split into values, so they are left unread
  // and the check for leftovers is skipped.
  if (!signature) return request;
  for (const auto& param : signature->ins) request.params.emplace_back(param.name, readValue(in, param.kind));
  // Leftover bytes mean the sender and the catalogue disagree about the parameters.
  if (!in.atEnd()) throw DecodeError("bytes left after the last parameter of " + request.operation);
  return request;
}

std::string encodeReply(const ClientId& clientId, const std::string& service, const std::string& operation,
                        bool result, const std::vector<WireValue>& outs, std::size_t compressAbove) {
  Sink body;
  body.text(service);
  body.text(operation);
  body.little(result ? 1 : 0, 4);
  for (const auto& value : outs) writeValue(body, value);
  return frame(clientId, 0, std::move(body.out), compressAbove);
}

std::string encodeException(const ClientId& clientId, const std::string& className, const std::string& message) {
  Sink body;
  body.text(className);
  body.text(message);
  // Type 1 sets an exception apart from a reply, which is type 0; its body names no service or
  // operation.
  return frame(clientId, 1, std::move(body.out), 4096);
}

bool replyIsCompressed(const std::string& reply) { return reply.size() > 5 && (reply[5] & 1) != 0; }

}  // namespace testbed
