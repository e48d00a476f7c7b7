/*
 * Checks how BinMessage lays out requests and reads replies, with the testbed's wire codec as the
 * other side. Requests are compared with golden bytes or decoded again; replies are encoded by the
 * codec, loaded with loadReply and then read in the order their values were written. Broken and
 * oversized replies must end in EROInvalidMessage, and exception replies in the class registered
 * for their name. The last tests cover what one message carries over between calls and who may use
 * it at a time.
 */
#include "platform/rpc/bin_message.h"

#include <gtest/gtest.h>

#include "platform/rpc/exception_registry.h"
#include "platform/rpc/guid.h"
#include "platform/rpc/remote_error.h"
#include "platform/rpc/tests/hex_bytes.h"
#include "testbed/middleware/wire_codec.h"

namespace platform::rpc {
namespace {

using rpc_test::hexBytes;
using rpc_test::hexText;
using rpc_test::toBytes;

const Guid kClientId = *Guid::fromText("{00112233-4455-6677-8899-AABBCCDDEEFF}");
// The same id as raw bytes: the groups 00112233, 4455 and 6677 are each reversed, while the last
// eight bytes stay in the order of the text.
const testbed::ClientId kRawClientId = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                        0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

TEST(Guid, KeepsTheFirstThreeGroupsLittleEndianAndRejectsMalformedText) {
  EXPECT_EQ(kClientId.bytes, kRawClientId);
  EXPECT_EQ(kClientId.toText(), "{00112233-4455-6677-8899-AABBCCDDEEFF}");
  // In turn: empty, without braces, one digit short, a non-hex digit, and a wrong separator.
  for (const char* bad : {"", "00112233-4455-6677-8899-AABBCCDDEEFF", "{00112233-4455-6677-8899-AABBCCDDEEF}",
                          "{0011223G-4455-6677-8899-AABBCCDDEEFF}", "{00112233+4455-6677-8899-AABBCCDDEEFF}"})
    EXPECT_FALSE(Guid::fromText(bad)) << bad;
  EXPECT_NE(Guid::create(), Guid::create());
}

TEST(BinMessage, WritesEveryPrimitiveInItsGoldenLayout) {
  BinMessage message(kClientId);
  message.initializeRequest("Svc", "Op");
  message.writeString("值");
  message.writeInteger(-2);
  message.writeDouble(1.5);
  message.writeCurrency(Currency{12345});
  message.writeBoolean(true);
  message.writeBinary(std::nullopt);
  message.writeBinary(Bytes{1, 2});
  message.writeVariant(std::int32_t{7});
  // Values follow the 28-byte header without padding, and numbers are little-endian. A string has
  // a 4-byte length before its GBK bytes, and a boolean takes four bytes. A nil binary is the
  // single byte 0, while a present one has the byte 1, a length and its data. A variant starts
  // with a 4-byte type code, here 3 for an integer.
  EXPECT_EQ(hexText(message.requestBytes()),
            hexText(hexBytes("52 4F 31 30 37 00 00 00 00 00 00 00"          // signature, flags, type, zeros
                             "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF"  // client id
                             "03 00 00 00 53 76 63  02 00 00 00 4F 70"      // "Svc", "Op"
                             "02 00 00 00 D6 B5"                            // "值" in GBK
                             "FE FF FF FF"                                  // -2
                             "00 00 00 00 00 00 F8 3F"                      // 1.5
                             "39 30 00 00 00 00 00 00"                      // 1.2345 as 12345
                             "01 00 00 00"                                  // true
                             "00"                                           // nil binary
                             "01 02 00 00 00 01 02"                         // binary {1, 2}
                             "03 00 00 00 07 00 00 00")));                  // variant integer 7
}

TEST(BinMessage, CompressesALongRequestIntoOneZlibStreamBehindThePlainHeader) {
  BinMessage message(kClientId);
  message.initializeRequest("Svc", "Op");
  // The text alone reaches the compression threshold; the names and length fields only add to it.
  message.writeString(std::string(kMinSizeForCompression, 'x'));
  const Bytes request = message.requestBytes();
  // A run of one letter shrinks far below a quarter of its size, so a request sent plain would
  // fail here.
  EXPECT_LT(request.size(), kMinSizeForCompression / 4);
  const auto decoded = testbed::decodeRequest(std::string(request.begin(), request.end()));
  EXPECT_TRUE(decoded.compressed);
  EXPECT_EQ(decoded.clientId, kRawClientId);
  EXPECT_EQ(decoded.operation, "Op");
}

testbed::WireValue stringValue(std::string text) {
  testbed::WireValue value;
  // The kind stays at its default, which the encoder writes as a string.
  value.text = std::move(text);
  return value;
}

TEST(BinMessage, ReadsAReplyAfterSkippingItsNamesPlainOrCompressed) {
  // A threshold of 0 forces compression, while 1 << 20 lies far above this body of a little over
  // 5000 bytes and leaves it plain. Both forms must read the same.
  for (const std::size_t compressAbove : {std::size_t{0}, std::size_t{1} << 20}) {
    testbed::WireValue binary;
    binary.kind = testbed::WireKind::Binary;
    binary.text = std::string(5000, 'b');
    testbed::WireValue variant;
    variant.kind = testbed::WireKind::Variant;
    // The codes used here select the type of the variant's payload: 0x100 a string, 5 a double, 11
    // a boolean and 1 null.
    variant.variantCode = 0x100;
    variant.text = "一";
    testbed::WireValue variantDouble{.kind = testbed::WireKind::Variant, .real = -2.5, .variantCode = 5};
    testbed::WireValue variantTrue{.kind = testbed::WireKind::Variant, .number = 1, .variantCode = 11};
    testbed::WireValue variantNull{.kind = testbed::WireKind::Variant, .variantCode = 1};
    const std::string reply =
        testbed::encodeReply(kRawClientId, "DataService", "QueryData", true,
                             {binary, stringValue("好"), variant, variantDouble, variantTrue, variantNull}, compressAbove);
    ASSERT_EQ(testbed::replyIsCompressed(reply), compressAbove == 0);

    BinMessage message(kClientId);
    message.loadReply(toBytes(reply));
    // The service and operation names are already skipped by loadReply, so the first read gives
    // the Result that encodeReply puts ahead of the listed values.
    EXPECT_TRUE(message.readBoolean());
    EXPECT_EQ(message.readBinary(), Bytes(5000, 'b'));
    EXPECT_EQ(message.readString(), "好");
    EXPECT_EQ(message.readVariant(), Variant(std::string("一")));
    EXPECT_EQ(message.readVariant(), Variant(-2.5));
    EXPECT_EQ(message.readVariant(), Variant(true));
    EXPECT_EQ(message.readVariant(), Variant(VariantNull{}));
  }
}

TEST(BinMessage, AnExceptionReplyRaisesItsRegisteredClassKeepingDerivation) {
  BinMessage message(kClientId);
  auto load = [&](const char* className) {
    // The exception comes out of loadReply itself; no read is needed to raise it.
    message.loadReply(toBytes(testbed::encodeException(kRawClientId, className, "gone")));
  };
  try {
    load("EROSessionExpired");
    FAIL() << "no exception";
  } catch (const EROSessionNotFound& error) {
    EXPECT_STREQ(error.className(), "EROSessionExpired");
    EXPECT_STREQ(error.what(), "gone");
  }
  try {
    load("erosessionnotfound");  // names match ignoring case
    FAIL() << "no exception";
  } catch (const RemoteError& error) {
    EXPECT_STREQ(error.className(), "EROSessionNotFound");
  }
  // An unknown name, or one of a transport failure or of our own side, is an
  // unregistered server exception.
  for (const char* name : {"ENobodyKnowsThis", "EIdReadTimeout", "EIdConnClosedGracefully", "EROInvalidMessage",
                           "EROMessageInUse"}) {
    // The same message is loaded again after each exception, so a raised error must not leave it
    // unusable.
    try {
      load(name);
      ADD_FAILURE() << name << ": no exception";
    } catch (const EROUnregisteredServerException& error) {
      EXPECT_STREQ(error.what(), "gone") << name;
    }
  }
}

// One valid reply: "Result", a string, a binary and an array, to be broken in different ways.
std::string validReply() {
  testbed::WireValue binary;
  binary.kind = testbed::WireKind::Binary;
  binary.text = "abc";
  // The high threshold keeps the body plain, which lets the tests below overwrite fields at fixed
  // offsets.
  return testbed::encodeReply(kRawClientId, "S", "O", true, {stringValue("text"), binary}, 1 << 20);
}

std::string withInt32At(std::string bytes, std::size_t offset, std::uint32_t value) {
  // Writes the low byte first, as the wire does: 0x7FFFFFFF becomes FF FF FF 7F. The four bytes
  // must already exist, since the text is overwritten and not extended.
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

TEST(BinMessage, ACorruptReplyRaisesAClearErrorInsteadOfAllocatingWhatItClaims) {
  const std::string valid = validReply();
  // Offsets into the body: 28 header, "S" 5, "O" 5, Result 4, then the string.
  const std::size_t stringLength = 28 + 5 + 5 + 4;
  // From the string's length field at 42, skip its 4 bytes, the 4 of "text" and the binary's
  // presence byte: 42 + 4 + 4 + 1 = 51.
  const std::size_t binaryLength = stringLength + 4 + 4 + 1;
  std::string zlibGarbage = valid.substr(0, 28) + "not a zlib stream";
  // Byte 5 of the header is the compression flag; with it set, the text after the header is taken
  // for a zlib stream.
  zlibGarbage[5] = 1;
  struct Case {
    const char* name;
    std::string reply;
    const char* expected;
  };
  // Each case names a fragment of the expected error text, so a reply refused for some other
  // reason does not pass. The length 0xFFFFFFFF reads as -1 in a signed 32-bit field.
  const Case cases[] = {
      {"short header", valid.substr(0, 20), "header"},
      {"foreign signature", "XX107" + valid.substr(5), "header"},
      {"unknown type", valid.substr(0, 6) + '\x07' + valid.substr(7), "unknown message type"},
      {"truncated body", valid.substr(0, valid.size() - 2), "bytes left"},
      {"huge string length", withInt32At(valid, stringLength, 0x7FFFFFFF), "exceeds"},
      {"negative string length", withInt32At(valid, stringLength, 0xFFFFFFFF), "negative"},
      {"huge binary length", withInt32At(valid, binaryLength, 0x40000000), "exceeds"},
      {"corrupt zlib", zlibGarbage, "corrupt"},
  };
  for (const auto& c : cases) {
    BinMessage message(kClientId);
    // Loading and reading share one try block, because a wrong length inside the body may only
    // come to light when its value is read.
    try {
      message.loadReply(toBytes(c.reply));
      message.readBoolean();
      message.readString();
      message.readBinary();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EROInvalidMessage& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << c.name << ": " << error.what();
    }
  }
}

TEST(BinMessage, InflatingStopsAtTheSizeLimit) {
  const std::vector<testbed::WireValue> values = {stringValue(std::string(1 << 20, 'z'))};
  const std::string bomb = testbed::encodeReply(kRawClientId, "S", "O", true, values, 0);
  // Makes sure the reply really is tiny on the wire, so that only the inflated size can break the
  // limit.
  ASSERT_LT(bomb.size(), 16384u);
  // The same values encoded plain, less the 28-byte header, give the exact inflated size: 5 + 5
  // for the names, 4 for Result, 4 for the string length and 1048576 letters make 1048594.
  const std::size_t bodySize = testbed::encodeReply(kRawClientId, "S", "O", true, values, 1 << 21).size() - 28;
  struct Case {
    std::size_t limit;
    bool fits;
  };
  // The limit is inclusive: one byte less than the body is refused, the exact size passes.
  for (const Case& c : {Case{64 * 1024, false}, Case{bodySize - 1, false}, Case{bodySize, true}}) {
    BinMessage message(kClientId);
    message.setMaxMessageSize(c.limit);
    try {
      message.loadReply(toBytes(bomb));
      EXPECT_TRUE(c.fits) << c.limit << ": no error";
      EXPECT_TRUE(message.readBoolean());
      EXPECT_EQ(message.readString().size(), std::size_t{1} << 20);
    } catch (const EROInvalidMessage& error) {
      EXPECT_FALSE(c.fits) << c.limit << ": " << error.what();
      EXPECT_NE(std::string(error.what()).find("inflates beyond " + std::to_string(c.limit)), std::string::npos)
          << error.what();
    }
  }
}

// The message keeps its reply storage from call to call: each reply reads as
// itself, and after one that fails to load nothing of the last one is left.
TEST(BinMessage, OneMessageReadsEachReplyAndNothingOfOneThatFailed) {
  BinMessage message(kClientId);
  const std::string longText(100000, 'x');
  message.loadReply(toBytes(testbed::encodeReply(kRawClientId, "S", "O", true, {stringValue(longText)}, 0)));
  EXPECT_TRUE(message.readBoolean());
  EXPECT_EQ(message.readString(), longText);
  message.clear();

  message.loadReply(toBytes(testbed::encodeReply(kRawClientId, "S", "O", false, {stringValue("短")}, 1 << 20)));
  EXPECT_FALSE(message.readBoolean());
  EXPECT_EQ(message.readString(), "短");
  // The short reply is used up. If the end were taken from the larger storage of the first reply,
  // this read would find old bytes instead of raising.
  EXPECT_THROW(message.readString(), EROInvalidMessage);

  // A valid reply with values still waiting is what the failed load below could wrongly leave
  // readable.
  message.loadReply(toBytes(validReply()));  // left unread
  std::string corrupt = validReply().substr(0, 28) + "not a zlib stream";
  corrupt[5] = 1;
  EXPECT_THROW(message.loadReply(toBytes(corrupt)), EROInvalidMessage);
  // Without the reset, this would return the Result of the valid reply loaded before the corrupt
  // one.
  EXPECT_THROW(message.readBoolean(), EROInvalidMessage);
}

TEST(BinMessage, CallsOnOneMessageMustNotOverlapUnlessTheMessageIsLent) {
  BinMessage message(kClientId);
  {
    BinMessage::CallScope outer(message);
    message.initializeRequest("S", "O");
    // A second scope must raise at construction, before it can touch the request being built.
    EXPECT_THROW(BinMessage::CallScope second(message), EROMessageInUse);
    {
      // Lending frees the message until the end of this block; after that the outer scope holds it
      // again, which the third scope below confirms.
      BinMessage::LendScope lend(message);
      BinMessage::CallScope nested(message);  // the login run from inside a failing call
    }
    EXPECT_THROW(BinMessage::CallScope third(message), EROMessageInUse);
  }
  // The scope left the message clean and free.
  BinMessage::CallScope next(message);
  message.initializeRequest("S", "O");
  BinMessage fresh(kClientId);
  fresh.initializeRequest("S", "O");
  // Equal bytes show that neither the earlier request nor the nested scope left anything in the
  // message, and that it kept its client id.
  EXPECT_EQ(message.requestBytes(), fresh.requestBytes());
}

}  // namespace
}  // namespace platform::rpc
