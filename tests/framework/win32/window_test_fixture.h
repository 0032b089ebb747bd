/*
 * SetUp registers the window classes and the framework classes before it creates anything, so a
 * test can call Make at once. The new frame is published in gFrameWindow for the length of the
 * test, and the previous handle is put back afterwards. TearDown deletes the windows first, then
 * the frame, and last empties the message queue.
 */
#pragma once
// Framework windows made from the test layouts 29901 to 29905, with the program's hidden
// frame window as their owner; every window left over is deleted after each test.
#include "framework/app/program_entry.h"
#include "framework/app/application.h"
#include "foundation/os/frame_window.h"
#include "framework/registry/framework_registrations.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "window_test_support.h"
#include <gtest/gtest.h>

namespace window_test {

enum : int16_t { kRegular = 29901, kFloating = 29902, kModal = 29903, kMovableModal = 29904, kUnknownKind = 29905 };

class WindowFixture : public testing::Test {
protected:
    void SetUp() override {
        caelix_test::EnsureFrameworkClasses();
        RegisterFrameworkClasses();
        mSavedFrame = gFrameWindow;
        mFrame = CreateFrameWindow(GetModuleHandleA(nullptr));
        ASSERT_NE(mFrame, nullptr) << "the tests need a display";
        gFrameWindow = mFrame;
    }
    void TearDown() override {
        // The loop walks its own copy of the list, so deletions cannot disturb the iteration; it
        // goes from the back.
        std::vector<LWindow*> left = LWindow::GetWindowList();
        for (auto it = left.rbegin(); it != left.rend(); ++it) delete *it;
        // Put back before DestroyWindow, so the global does not name this frame once it is gone.
        gFrameWindow = mSavedFrame;
        DestroyWindow(mFrame);
        caelix_test::PumpPending();
        LPane::SetDefaultSuperView(nullptr);
    }

    static LWindow* Make(int16_t layout) { return LWindow::CreateFromLayout(layout, nullptr); }
    static QDRect Client(const LWindow& w) { return w.GetContentRectGlobal(); }
    static int Width(const QDRect& r) { return r.right - r.left; }
    static int Height(const QDRect& r) { return r.bottom - r.top; }

    HWND mFrame = nullptr;
    OSWindowHandle mSavedFrame = nullptr;
};

}  // namespace window_test
