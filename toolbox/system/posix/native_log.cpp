/*
 * Passes text as an argument, so percent signs in it print unchanged.
 */
#include "toolbox/system/native_log.h"
#include <cstdio>

namespace toolbox_system {

void WriteNativeLogLine(const char* text) { std::fprintf(stderr, "%s\n", text); }

}  // namespace toolbox_system
