// Pasting starts from a copy of the clipboard's data in a block of our own; the clipboard is
// closed again whatever happened.
#include <windows.h>

#include <gtest/gtest.h>
#include <cstring>

#include "foundation/os/memory_margin.h"
#include "tests/support/win32/clipboard_text.h"

namespace {

using caelix_test::PutClipboardText;

bool ClipboardIsClosed() {
    if (!OpenClipboard(nullptr)) return false;
    CloseClipboard();
    return true;
}

TEST(ClipboardHandle, TextComesBackAsABlockOfItsBytes) {
    PutClipboardText("Sirius 2");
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
    PutClipboardText("M31");
    EXPECT_EQ(CopyClipboardToHandle(CF_ENHMETAFILE), nullptr);
    EXPECT_TRUE(ClipboardIsClosed());
}

}  // namespace
