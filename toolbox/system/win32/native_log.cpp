/*
 * Copies the text to append a line end, then sends it in one call.
 */
#include "toolbox/system/native_log.h"
#include <windows.h>
#include <string>

namespace toolbox_system {

void WriteNativeLogLine(const char* text) {
    std::string line(text);
    line += "\r\n";
    OutputDebugStringA(line.c_str());
}

}  // namespace toolbox_system
