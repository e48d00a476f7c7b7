/*
 * Checks the container that carries several named data packets in one run of bytes. The streams
 * are built by hand from hexadecimal text, so the reader is held to the written format and not to
 * an encoder of its own. A packet sits inside as a length-prefixed block, and the damage cases hit
 * the container's header, its lengths and the packet within.
 */
#include "platform/data/data_stream.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Takes two digits per byte, so "4944" gives "ID"; an odd digit at the end is ignored.
std::string unhex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

// The example of docs/formats.md: one dataset "dsOne" holding one string field
// "ID" of size 4 and one row "ab".
const std::string kPacket = unhex("43474450" "01" "0100" "01" "04000000" "0200" "4944" "01000000" "01" "02000000" "6162");
// The packet is 27 bytes long, hence the length 1b. kPacket must stay defined above this line,
// because constants of one source file are initialised in the order they are written.
const std::string kStream = unhex("43474453" "01" "0100" "0500" "64734f6e65" "1b000000") + kPacket;

std::string dataset(std::string_view name, const std::string& packet) {
  std::string out;
  // The name length takes two bytes, low byte first. The high one is fixed at zero, so names must
  // stay under 256 bytes.
  out += static_cast<char>(name.size());
  out += '\0';
  out += name;
  // Four bytes of packet length, lowest first: 27 gives 1b 00 00 00.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((packet.size() >> (8 * i)) & 0xFF);
  return out + packet;
}

TEST(DataStream, ReadsTheDocumentedExample) {
  const auto datasets = decodeDataStream(kStream);
  ASSERT_EQ(datasets.size(), 1u);
  EXPECT_EQ(datasets[0].name, "dsOne");
  EXPECT_EQ(datasets[0].packet.fields, (std::vector<FieldDef>{{"ID", FieldType::String, 4}}));
  ASSERT_EQ(datasets[0].packet.rows.size(), 1u);
  EXPECT_EQ(cellText(datasets[0].packet.rows[0][0], FieldType::String), "ab");
}

TEST(DataStream, FindsADatasetByNameIgnoringCase) {
  DataPacket other;
  other.fields = {{"N", FieldType::Integer, 0}};
  const std::string stream = unhex("43474453" "01" "0200") + dataset("dsTwo", encodeDataPacket(other)) +
                             dataset("dsOne", kPacket);
  // "dsOne" is second in the stream, so finding it also proves that the reader steps over the
  // first packet by the right length.
  EXPECT_EQ(dataSetFromStream(stream, "DSONE").fields.front().name, "ID");
  EXPECT_EQ(dataSetFromStream(stream, "dstwo").fields.front().name, "N");
  try {
    dataSetFromStream(stream, "dsThree");
    FAIL() << "a missing dataset was found";
  } catch (const DataSetError& error) {
    EXPECT_NE(std::string(error.what()).find("dsThree"), std::string::npos) << error.what();
  }
}

TEST(DataStream, RefusesDamagedStreams) {
  std::string badPacket = kStream;
  // The stream header with its five-letter name takes 4 + 1 + 2 + 2 + 5 + 4 = 18 bytes, so the
  // packet starts here.
  badPacket[18] = 'X';  // the packet's own signature
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"wrong signature", "CGDP" + kStream.substr(4)},
      {"unknown version", kStream.substr(0, 4) + '\x02' + kStream.substr(5)},
      {"cut inside the name", kStream.substr(0, 11)},
      {"packet longer than the bytes left", kStream.substr(0, kStream.size() - 1)},
      {"trailing byte", kStream + '\0'},
      {"a second dataset that is not there", kStream.substr(0, 5) + '\x02' + kStream.substr(6)},
      {"a damaged packet", badPacket},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(decodeDataStream(c.bytes), DataSetError);
    // Asking for one dataset checks the whole stream: with a trailing byte or a missing second
    // dataset "dsOne" itself is intact, and the call still throws.
    EXPECT_THROW(dataSetFromStream(c.bytes, "dsOne"), DataSetError);
  }
  // With many datasets in a stream, the message has to say which one is broken.
  try {
    decodeDataStream(badPacket);
  } catch (const DataSetError& error) {
    EXPECT_NE(std::string(error.what()).find("\"dsOne\""), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace platform
