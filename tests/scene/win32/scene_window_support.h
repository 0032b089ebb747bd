#pragma once
// What the scene tests in real windows share: the program's frame window around the pane
// host, pixels read back from the host window, and an OpenGL drawer stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/os/frame_window.h"
#include "scene/pane/scene_frame_parts.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/framework/win32/window_test_support.h"
#include "tests/support/test_environment.h"

namespace scene_test {

class SceneWindowTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        caelix_test::EnsureFrameworkClasses();
        mSavedFrame = gFrameWindow;
        mFrame = CreateFrameWindow(GetModuleHandleA(nullptr));
        ASSERT_NE(mFrame, nullptr) << "the tests need a display";
        gFrameWindow = mFrame;
        PaneTest::SetUp();
    }
    // The scenes go with the host; their situations after.
    void TearDown() override {
        PaneTest::TearDown();
        gFrameWindow = mSavedFrame;
        DestroyWindow(mFrame);
        caelix_test::PumpPending();
    }

    COLORREF PixelAt(int x, int y) {
        HDC dc = GetDC(host->Window());
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(host->Window(), dc);
        return colour;
    }

    HWND mFrame = nullptr;
    OSWindowHandle mSavedFrame = nullptr;
};

// An active OpenGL drawer that draws nothing; it notes its calls when given a list.
class StubDrawer : public TSceneGLDrawer {
public:
    explicit StubDrawer(std::vector<std::string>* calls = nullptr) : mCalls(calls) {}
    bool IsActive() const override { return true; }
    void MakeCurrent() override {}
    void BeginFrame(TScene&) override { Note("gl begin"); }
    void EndFrame(TScene&) override { Note("gl end"); }
    void SwapBuffers(TScene&) override { Note("gl swap"); }
    bool InvertRect(const FRect&) override { return false; }

private:
    void Note(const char* call) {
        if (mCalls != nullptr) mCalls->push_back(call);
    }
    std::vector<std::string>* mCalls;
};

}  // namespace scene_test
