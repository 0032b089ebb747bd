// Copying the sky view to the clipboard: the view's pixels as a bitmap of the pane's size,
// the clipboard closed afterwards, and a clipboard held by another program left as it was.
#include "tests/scene/win32/scene_input_support.h"

#include <string>
#include <thread>

#include "tests/support/win32/clipboard_text.h"
#include "toolbox/win32/bitmap_info.h"

namespace {

using namespace scene_input;

class SceneClipboard : public SceneInputTest {
protected:
    // The clipboard's text, or "" when it holds none; fails when the clipboard cannot be opened.
    static std::string Text() {
        std::string text;
        EXPECT_TRUE(OpenClipboard(nullptr)) << "the clipboard was left open";
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            text = static_cast<const char*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
        return text;
    }
};

TEST_F(SceneClipboard, TheViewIsCopiedAsABitmapOfThePane) {
    caelix_test::PutClipboardText("before");
    scene->HandleCommand(113, nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr)) << "the clipboard was left open";
    HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, kWidth);
    EXPECT_EQ(info.bmHeight, kHeight);
    // The test layer fills the view with red.
    BITMAPINFO format = TopDownBitmapInfo(kWidth, kHeight);
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    HDC dc = GetDC(nullptr);
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, kHeight, pixels.data(), &format, DIB_RGB_COLORS), kHeight);
    ReleaseDC(nullptr, dc);
    for (const POINT p : {POINT{5, 5}, POINT{200, 150}, POINT{300, 220}})
        EXPECT_EQ(pixels[size_t(p.y) * kWidth + p.x] & 0xFFFFFFu, 0xFF0000u) << p.x << "," << p.y;
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);   // the copy replaced what was there
    CloseClipboard();
}

TEST_F(SceneClipboard, AClipboardHeldElsewhereIsLeftAsItWas) {
    caelix_test::PutClipboardText("kept");
    HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Another thread's window holds the clipboard open while the view is copied.
    bool held = false;
    std::thread holder([opened, release, &held] {
        HWND window = CreateWindowA("STATIC", "holder", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        held = OpenClipboard(window) != FALSE;
        SetEvent(opened);
        WaitForSingleObject(release, 20000);
        if (held) CloseClipboard();
        DestroyWindow(window);
    });
    EXPECT_EQ(WaitForSingleObject(opened, 20000), WAIT_OBJECT_0) << "the holder never took the clipboard";
    EXPECT_TRUE(held);
    scene->HandleCommand(113, nullptr);
    SetEvent(release);
    holder.join();
    CloseHandle(opened);
    CloseHandle(release);
    EXPECT_EQ(Text(), "kept");
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
}

}  // namespace
