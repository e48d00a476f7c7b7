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
// The stream for the code and its "NAME=value" parameters, with rows rows
// (the guide price and the ratio: one); nothing for a code it does not know.
// The guide price (71014) is that of the WAREKINDID asked for, no row for a
// kind the middleware does not trade. Details carry the REQBILL asked for;
// an application list asked for one REQBILL has that one row.
std::string queryResultStream(const std::string& functionCode, const std::vector<std::string>& params, int rows);

}  // namespace testbed
