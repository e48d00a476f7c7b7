/*
 * Decodes a container of named packets in one forward pass: signature, version byte, 16-bit count,
 * then a length-prefixed name and packet for each dataset. The payloads go to decodeDataPacket,
 * whose errors are rethrown with the dataset's name and place. Lookup by name decodes the whole
 * stream first, so a fault in a later dataset throws even when an earlier one matches.
 */
#include "platform/data/data_stream.h"

#include "platform/core/gbk.h"
#include "platform/data/byte_reader.h"

namespace platform {
namespace {

constexpr std::string_view kMagic = "CGDS";
constexpr uint8_t kVersion = 1;

}  // namespace

std::vector<NamedDataPacket> decodeDataStream(std::string_view bytes) {
  ByteReader r(bytes, "dataset stream");
  if (r.bytes(kMagic.size(), "the signature") != kMagic) r.fail("not a dataset stream");
  if (const uint8_t version = r.u8("the version"); version != kVersion) {
    r.fail("unknown version " + std::to_string(version));
  }
  const uint16_t count = r.u16("the dataset count");
  std::vector<NamedDataPacket> datasets;
  for (uint16_t i = 0; i < count; ++i) {
    NamedDataPacket dataset;
    dataset.name = std::string(r.bytes(r.u16("a dataset name"), "a dataset name"));
    // Taken before the length is read, so the error points at the length field, not at the
    // packet's first byte.
    const size_t at = r.position();
    const std::string_view packet = r.bytes(r.u32("a packet length"), "a packet");
    try {
      dataset.packet = decodeDataPacket(packet);
    } catch (const DataSetError& error) {
      throw DataSetError("dataset stream: dataset \"" + dataset.name + "\" at byte " + std::to_string(at) + ": " +
                         error.what());
    }
    datasets.push_back(std::move(dataset));
  }
  if (!r.atEnd()) r.fail("trailing bytes");
  return datasets;
}

DataPacket dataSetFromStream(std::string_view bytes, std::string_view name) {
  // The first match wins when names repeat. The loop keeps the decoded vector alive, so the packet
  // can be moved out of it.
  for (NamedDataPacket& dataset : decodeDataStream(bytes))
    if (sameTextAscii(dataset.name, name)) return std::move(dataset.packet);
  throw DataSetError("dataset stream: no dataset \"" + std::string(name) + "\"");
}

}  // namespace platform
