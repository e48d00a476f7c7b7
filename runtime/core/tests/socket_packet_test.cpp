/*
 * Pins down the packet's bytes and its stream behaviour: a 32-byte header with the body right
 * behind it, and a position that Read, Write and Seek count from the start of the body. The
 * header's length field follows the body size, while body writes leave the protocol alone.
 * References are tested without a pool: a packet made directly starts with none, and TryAcquire
 * succeeds only while there is none.
 */
#include "runtime/core/socket_packet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/contract/error.h"

namespace {

std::vector<uint8_t> headerOf(rt::TSocketPacket& packet) {
  const uint8_t* header = packet.GetHeader();
  return {header, header + rt::TSocketPacket::HeaderSize};
}

TEST(SocketPacket, NewPacketHeaderBytes) {
  rt::TSocketPacket packet(5, 0x0102);
  // Bytes not set below must be zero: byte 1, the high half of the length, then byte 10 and bytes
  // 12 to 31.
  std::vector<uint8_t> expected(32, 0);
  expected[0] = 5;  // Length, host order (little-endian)
  expected[2] = 0x01;  // Protocol, big-endian
  expected[3] = 0x02;
  std::memcpy(&expected[4], "00000", 5);
  expected[9] = 'N';
  expected[11] = '0';
  EXPECT_EQ(headerOf(packet), expected);
  EXPECT_EQ(packet.GetBodySize(), 5);
  EXPECT_EQ(packet.GetPacketSize(), 37);
  EXPECT_EQ(packet.GetProtocol(), 0x0102);
  EXPECT_EQ(packet.GetBody(), packet.GetHeader() + 32);
  EXPECT_EQ(packet.RefCount(), 0);
  EXPECT_EQ(packet.UseCount(), 1);
  EXPECT_FALSE(packet.Local);
}

TEST(SocketPacket, SeekIsBodyRelativeAndBounded) {
  rt::TSocketPacket packet(10, 0);
  struct Case {
    int64_t offset;
    rt::SeekOrigin origin;
    int64_t answer;  // -1000: raises
    std::string error;
  };
  // The position carries over from case to case: after the seek to 4, Current with 3 gives 7. End
  // counts from the body size of 10, so -2 gives 8, 0 gives the end itself, which is allowed, and
  // 1 gives 11, which is refused. An unknown origin is reported as -32, one header length before
  // the body.
  const std::vector<Case> cases = {
      {0, rt::SeekOrigin::Beginning, 0, ""},
      {4, rt::SeekOrigin::Beginning, 4, ""},
      {3, rt::SeekOrigin::Current, 7, ""},
      {-2, rt::SeekOrigin::End, 8, ""},
      {0, rt::SeekOrigin::End, 10, ""},
      {-1, rt::SeekOrigin::Beginning, -1000, "Stream seek out of bounds (-1)"},
      {11, rt::SeekOrigin::Beginning, -1000, "Stream seek out of bounds (11)"},
      {1, rt::SeekOrigin::End, -1000, "Stream seek out of bounds (11)"},
      {0, static_cast<rt::SeekOrigin>(7), -1000, "Stream seek out of bounds (-32)"},
  };
  for (const Case& c : cases) {
    if (c.answer != -1000) {
      EXPECT_EQ(packet.Seek(c.offset, c.origin), c.answer) << c.offset;
      continue;
    }
    try {
      packet.Seek(c.offset, c.origin);
      ADD_FAILURE() << "no error for " << c.offset;
    } catch (const rt::Error& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

TEST(SocketPacket, WriteGrowsTheBodyAndReadFollows) {
  rt::TSocketPacket packet(0, 0x0301);
  EXPECT_EQ(packet.Write("hello", 5), 5);
  // Starts where the first write ended, so the body grows from 5 to 11 bytes.
  EXPECT_EQ(packet.Write(" world", 6), 6);
  EXPECT_EQ(packet.GetBodySize(), 11);
  EXPECT_EQ(packet.GetHeader()[0], 11);
  EXPECT_EQ(packet.GetProtocol(), 0x0301);  // header untouched by body writes

  packet.Seek(6, rt::SeekOrigin::Beginning);
  EXPECT_EQ(packet.Write("W", 1), 1);  // overwrite inside: size stays
  EXPECT_EQ(packet.GetBodySize(), 11);

  packet.Seek(0, rt::SeekOrigin::Beginning);
  char buffer[32] = {};
  EXPECT_EQ(packet.Read(buffer, sizeof buffer), 11);  // short read at the end
  EXPECT_STREQ(buffer, "hello World");
  EXPECT_EQ(packet.Read(buffer, 4), 0);

  // Moves off the start to show that the text is the whole body, not just what follows the
  // position.
  packet.Seek(2, rt::SeekOrigin::Beginning);
  EXPECT_EQ(packet.GetBodyText(), "hello World");
  EXPECT_EQ(packet.Seek(0, rt::SeekOrigin::Current), 11);  // text leaves the position at the end

  packet.SetBodySize(3);
  EXPECT_EQ(packet.GetBodyText(), "hel");
  EXPECT_EQ(packet.GetHeader()[0], 3);
  rt::TSocketPacket empty(0, 0);
  EXPECT_EQ(empty.GetBodyText(), "");
}

TEST(SocketPacket, BodyAbove16BitsIsKeptWhole) {
  rt::TSocketPacket packet(70000, 1);
  uint16_t length;
  std::memcpy(&length, packet.GetHeader(), 2);
  // The field has 16 bits, so 70000 wraps to 4464; the true size must come from GetBodySize, not
  // from the header.
  EXPECT_EQ(length, 70000 - 65536);
  EXPECT_EQ(packet.GetBodySize(), 70000);
}

TEST(SocketPacket, AssignCopiesEveryHeaderByteAndClearsLocal) {
  rt::TSocketPacket source(4, 0x0A0B);
  source.Write("abcd", 4);
  std::memcpy(source.GetHeader() + 4, "12345", 5);  // RetCode
  source.GetHeader()[9] = 'Y';                      // More
  // Larger than the source, so an Assign that only overwrote the first four bytes would leave a
  // body of nine and fail.
  rt::TSocketPacket target(9, 0);
  target.Local = true;
  target.Assign(source);
  EXPECT_EQ(headerOf(target), headerOf(source));
  EXPECT_EQ(target.GetBodyText(), "abcd");
  EXPECT_FALSE(target.Local);
}

TEST(SocketPacket, ReferencesNeverGoBelowZero) {
  rt::TSocketPacket packet(0, 0);
  EXPECT_TRUE(packet.TryAcquire());
  EXPECT_FALSE(packet.TryAcquire());
  packet.AddRef();
  EXPECT_EQ(packet.RefCount(), 2);
  // A new packet already has a use count of 1, so TryAcquire and AddRef together raised it by only
  // one.
  EXPECT_EQ(packet.UseCount(), 2);
  packet.Release();
  packet.Release();
  packet.Release();  // one too many: ignored, the packet stays free and takeable
  EXPECT_EQ(packet.RefCount(), 0);
  EXPECT_TRUE(packet.TryAcquire());
  packet.Write("x", 1);
  // Called while the packet is held: Reset drops the reference along with the body and the
  // protocol.
  packet.Reset();
  EXPECT_EQ(packet.RefCount(), 0);
  EXPECT_EQ(packet.GetBodySize(), 0);
  EXPECT_EQ(packet.GetProtocol(), 0);
}

}  // namespace
