/*
 * Shows a blocking message box, or hands the alert to the installed answerer, and prepares the
 * texts that go into it.
 */
#include "framework/app/startup_alert.h"
#include <windows.h>

namespace {
StopAlertAnswerer gAnswerer = nullptr;
}

void SetStopAlertAnswerer(StopAlertAnswerer answerer) { gAnswerer = answerer; }

void ShowStopAlert(const std::string& text, const std::string& caption) {
    if (gAnswerer != nullptr) {
        gAnswerer(text, caption);
        return;
    }
    // With a null caption the system supplies its own default title.
    MessageBoxA(nullptr, text.c_str(), caption.empty() ? nullptr : caption.c_str(), MB_ICONHAND);
}

std::string FromPascal(const unsigned char* text) {
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Text without "@1" comes back unchanged, and an "@1" inside the value is not replaced again.
std::string ReplaceFirstPlaceholder(std::string text, const std::string& value) {
    if (auto at = text.find("@1"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}
