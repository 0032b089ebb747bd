#include "app/preferences/win32/preference_panes.h"
#include "app/preferences/preference_ranges.h"
#include "framework/controls/edit_text.h"

bool ReadWholeNumber(LEditText* field, int32_t& out) {
    if (field == nullptr) return false;
    char text[256];
    int32_t length = 0;
    field->GetText(text, int32_t(sizeof text), length);
    return ParseWholeNumber(text, size_t(std::max(length, 0)), out);
}
