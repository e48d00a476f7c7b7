#pragma once
// The operations the test middleware serves, with their parameters in declared
// order. Written from the services' published lists, independently of the
// client's proxies, so a proxy that swaps or mistypes a parameter is caught.
#include <string>
#include <string_view>
#include <vector>

#include "testbed/middleware/wire_value.h"

namespace testbed {

struct Parameter {
  std::string name;
  WireKind kind;
};

struct OperationSignature {
  std::string service;
  std::string operation;
  std::vector<Parameter> ins;   // in and in/out, in order
  std::vector<Parameter> outs;  // after "Result": out and in/out, in order
};

const std::vector<OperationSignature>& operationCatalogue();
const OperationSignature* findOperation(std::string_view service, std::string_view operation);
// Fields a record type carries on the wire (0 for a type the middleware does not know).
int recordFieldCount(std::string_view typeName);

// Which way a value travels: tests send request values, the middleware answers reply values.
enum class Side { Request, Reply };

// A value distinct per parameter name, so a swap shows. An in/out array comes
// back different from what was sent, so a proxy that does not read it back shows too.
WireValue sentinelFor(const Parameter& param, Side side = Side::Request);

}  // namespace testbed
