#pragma once
// Problems the platform layer works around where they happen, unseen by the
// user: a character GBK cannot hold, a picture file that cannot be read. A
// maintainer still needs to know: they go to the program's log once it has
// one, to stderr before and after.
#include <functional>
#include <string>

namespace platform {

using ProblemReporter = std::function<void(const std::string& message)>;
// Where problems go from now on; an empty reporter means stderr.
void setProblemReporter(ProblemReporter reporter);
void reportProblem(const std::string& message);

}  // namespace platform
