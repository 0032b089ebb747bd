#pragma once
// One line of text to the system's diagnostic output (the debugger's output on Windows,
// standard error elsewhere).
namespace toolbox_system {

void WriteNativeLogLine(const char* text);

}  // namespace toolbox_system
