#pragma once
// Problems that no caller can be told about, such as a save that fails while its object
// is being destroyed: each becomes one line of the system's diagnostic output, or goes
// to the sink a test has set.
#include <functional>
#include <string_view>

void LogProblem(std::string_view text);

using ProblemSink = std::function<void(std::string_view)>;
// Replaces where problems go (an empty sink: the system's output again); returns the
// sink that was set before.
ProblemSink SetProblemSink(ProblemSink sink);
