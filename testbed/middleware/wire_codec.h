#pragma once
// The test middleware's own reading of requests and writing of replies. It
// shares no code with the client's message codec, so a mistake made the same
// way on both sides cannot hide.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "testbed/middleware/operation_catalogue.h"
#include "testbed/middleware/wire_value.h"

namespace testbed {

using ClientId = std::array<std::uint8_t, 16>;

struct DecodedRequest {
  ClientId clientId{};
  bool compressed = false;
  std::string service;
  std::string operation;
  std::vector<std::pair<std::string, WireValue>> params;  // by declared name
};

struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads header, names and, for an operation in the catalogue, its in parameters.
// An operation it does not know leaves params empty; malformed bytes raise DecodeError.
DecodedRequest decodeRequest(const std::string& body);

// A reply: names, then "Result" and the values in order; compressed when the
// body after the header is longer than compressAbove bytes.
std::string encodeReply(const ClientId& clientId, const std::string& service, const std::string& operation,
                        bool result, const std::vector<WireValue>& outs, std::size_t compressAbove = 4096);
std::string encodeException(const ClientId& clientId, const std::string& className, const std::string& message);

// Whether the reply the middleware wrote has its compressed flag set.
bool replyIsCompressed(const std::string& reply);

}  // namespace testbed
