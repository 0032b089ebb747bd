// Pasting starts from a copy of the clipboard's data in a block of our own; the clipboard is
// closed again whatever happened.
#include <windows.h>

#include <gtest/gtest.h>
#include <cstring>

#include "foundation/os/memory_margin.h"

namespace {

void PutText(const char* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const size_t size = std::strlen(text) + 1;
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(data), text, size);
    GlobalUnlock(data);
    SetClipboardData(CF_TEXT, data);
    CloseClipboard();
}

bool ClipboardIsClosed() {
    if (!OpenClipboard(nullptr)) return false;
    CloseClipboard();
    return true;
}

TEST(ClipboardHandle, TextComesBackAsABlockOfItsBytes) {
    PutText("Sirius 2");
    Handle block = CopyClipboardToHandle(CF_TEXT);
    ASSERT_NE(block, nullptr);
    ASSERT_GE(GetMemoryHandleSize(block), 9);
    EXPECT_STREQ(*block, "Sirius 2");
    LockBlockHandle(block);
    EXPECT_TRUE(IsMemoryHandleLocked(block));
    DisposeMemoryHandle(block);
    EXPECT_TRUE(ClipboardIsClosed());
}

TEST(ClipboardHandle, AFormatTheClipboardLacksGivesNothingAndClosesIt) {
    PutText("M31");
    EXPECT_EQ(CopyClipboardToHandle(CF_ENHMETAFILE), nullptr);
    EXPECT_TRUE(ClipboardIsClosed());
}

}  // namespace
