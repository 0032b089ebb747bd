#include "foundation/values/refused_values.h"

#include <algorithm>
#include <utility>

namespace {

StRefusedValues* gGathering = nullptr;

std::string Text(const LString& text) {
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), size_t(text.Length()));
}

}  // namespace

StRefusedValues::StRefusedValues() {
    if (gGathering == nullptr) gGathering = this;
}

StRefusedValues::~StRefusedValues() {
    if (gGathering == this) gGathering = nullptr;
}

std::vector<std::string> StRefusedValues::Take() { return std::exchange(mNoted, {}); }

void NoteRefusedValue(const LString& key, const LString& text) {
    if (gGathering == nullptr) return;
    const std::string entry = Text(key) + " \"" + Text(text) + "\"";
    auto& noted = gGathering->mNoted;
    if (std::find(noted.begin(), noted.end(), entry) == noted.end()) noted.push_back(entry);
}

void NoteRefusedValue(int16_t listID, int16_t keyItem, const LString& text) {
    NoteRefusedValue(LStr255(listID, keyItem), text);
}

bool IsWholeNumberValue(const LString& text) {
    const unsigned char* p = text.TextPtr();
    const unsigned char* end = p + text.Length();
    auto space = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (p < end && space(*p)) ++p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    const unsigned char* digits = p;
    while (p < end && *p >= '0' && *p <= '9') ++p;
    const bool any = p > digits;
    while (p < end && space(*p)) ++p;
    return any && p == end;
}
