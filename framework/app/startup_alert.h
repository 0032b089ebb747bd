#pragma once
// The stop alert of the program's start and hand-over failures (no owner, stop icon).
// Test seam: an answerer takes the alert in place of the system's message box.
#include <string>

using StopAlertAnswerer = void (*)(const std::string& text, const std::string& caption);
void SetStopAlertAnswerer(StopAlertAnswerer answerer);
void ShowStopAlert(const std::string& text, const std::string& caption);

// A length-prefixed text as a std::string.
std::string FromPascal(const unsigned char* text);
// The text with its first "@1" replaced by the value.
std::string ReplaceFirstPlaceholder(std::string text, const std::string& value);
