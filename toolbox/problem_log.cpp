/*
 * Sends each problem to the sink if one is set, else to the native log; the mutex stays locked
 * meanwhile, so a sink must not call back here.
 */
#include "toolbox/problem_log.h"
#include "toolbox/system/native_log.h"
#include <mutex>
#include <string>
#include <utility>

namespace {

std::mutex gSinkMutex;
ProblemSink gSink;

}  // namespace

void LogProblem(std::string_view text) {
    std::lock_guard lock(gSinkMutex);
    if (gSink) {
        gSink(text);
        return;
    }
    toolbox_system::WriteNativeLogLine(std::string(text).c_str());
}

ProblemSink SetProblemSink(ProblemSink sink) {
    std::lock_guard lock(gSinkMutex);
    return std::exchange(gSink, std::move(sink));
}
