#pragma once
// What the test middleware answers to DataService.QueryData: the query-result
// stream of docs/formats.md with one dataset "dsOne" whose columns are those
// the financing windows' grids show for the function code. Written with the
// middleware's own code, apart from the client's reader.
#include <string>
#include <vector>

namespace testbed {

// The function codes the financing windows send.
const std::vector<std::string>& financingFunctionCodes();
// The stream for the code; nothing for a code it does not know.
std::string queryResultStream(const std::string& functionCode);

}  // namespace testbed
