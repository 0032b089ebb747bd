#pragma once
// Text put on the clipboard by a test, as another program would leave it there.
#include <windows.h>

#include <gtest/gtest.h>
#include <cstring>

namespace caelix_test {

inline void PutClipboardText(const char* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const size_t size = std::strlen(text) + 1;
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(data), text, size);
    GlobalUnlock(data);
    SetClipboardData(CF_TEXT, data);
    CloseClipboard();
}

}  // namespace caelix_test
