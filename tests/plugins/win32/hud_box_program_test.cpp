// The heads-up box in the running program, as a user sees it: the cursor task ticked by the
// test, the key state injected, and the sky window's pixels read back after each tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numbers>
#include <memory>
#include <vector>

#include "app/mouse/win32/object_under_mouse.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/timers.h"
#include "plugins/hud/hud_plugin.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "stars/star_test_support.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/support/win32/pointer_moves.h"
#include "tests/support/win32/window_pixels.h"
#include "toolbox/win32/bitmap_info.h"

namespace {

using namespace program_test;

bool gHUDControlDown = false;
int16_t HUDInjectedKeys(int32_t key) { return key == 0x11 && gHUDControlDown ? int16_t(0x8000) : int16_t(0); }

// Colours no sky pixel has, nor a blend of the two over the sky: values magenta, titles green.
const TRGBColor kHUDValueColour(0xFFFF, 0x0000, 0xFFFF);
const TRGBColor kHUDTitleColour(0x0000, 0xFFFF, 0x0000);

// The scene's pixels as its window holds them (rows of the pane, 0x00RRGGBB).
struct HUDCapture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int h, int v) const { return pixels[size_t(v * width + h)] & 0xFFFFFF; }
    bool operator==(const HUDCapture& other) const { return pixels == other.pixels; }
};

// Where pixels of one colour lie.
struct HUDExtent {
    int count = 0, top = 1 << 20, left = 1 << 20, bottom = -1, right = -1;
};

uint32_t HUDRgb(const TRGBColor& c) {
    const COLORREF drawn = caelix_test::DrawnColour(c.Red(), c.Green(), c.Blue());
    return uint32_t(GetRValue(drawn)) << 16 | uint32_t(GetGValue(drawn)) << 8 | GetBValue(drawn);
}

class HUDBoxInProgram : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        PrepareDataFolder();
        TurnOpenGLOff();
        Start();
        ASSERT_FALSE(Docs().empty());
        ASSERT_NE(gCursor, nullptr);
        ASSERT_NE(gHUDPlugin, nullptr);
        gCursor->StopTimer();   // the test ticks the cursor task itself
        scene = Docs()[0]->GetScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_FALSE(scene->IsOpenGLActive());
        window = scene->GetOwnerWindow()->GetWindowHandle();
        Docs()[0]->GetSituation()->GetTime()->SetRunning(kStopped);   // a still sky to compare
        SetForegroundWindow(window);
        gHUDControlDown = false;
        SetKeyStateSource(HUDInjectedKeys);
        THUDSettings& settings = gHUDPlugin->GetSettings();
        settings.SetValueColour(kHUDValueColour);
        settings.titleColour = kHUDTitleColour;
        gHUDPlugin->ApplySettings();
        GetCursorPos(&mSavedPointer);
        scene->DrawNow();
        caelix_test::PumpPending();
    }
    virtual void PrepareDataFolder() {}
    void TearDown() override {
        SetKeyStateSource(nullptr);
        gHUDControlDown = false;
        SetCursorPos(mSavedPointer.x, mSavedPointer.y);
        ProgramRun::TearDown();
    }
    // The scene's frame on the screen: the sky window holds bars beside it.
    RECT SceneOnScreen() const {
        QDRect frame;
        scene->GetFrameRectInWindow(frame);
        POINT origin{frame.left, frame.top};
        ClientToScreen(window, &origin);
        return RECT{origin.x, origin.y, origin.x + frame.right - frame.left, origin.y + frame.bottom - frame.top};
    }
    // The pointer on a point of the scene.
    void PointAt(int h, int v) {
        const RECT r = SceneOnScreen();
        caelix_test::MovePointer(POINT{r.left + h, r.top + v});
    }
    // A point a third into the part of the scene that is on the screen, so a box beside it fits.
    POINT VisiblePoint() const {
        const RECT r = SceneOnScreen();
        const int right = std::min<int>(r.right, GetSystemMetrics(SM_CXSCREEN)) - r.left;
        const int bottom = std::min<int>(r.bottom, GetSystemMetrics(SM_CYSCREEN)) - r.top;
        const int left = std::max<int>(0, -r.left), top = std::max<int>(0, -r.top);
        return POINT{left + (right - left) / 3, top + (bottom - top) / 3};
    }
    // A point of the screen off the scene (the window's title bar).
    POINT OffTheScene() const {
        const RECT r = SceneOnScreen();
        return POINT{std::max<int>(r.left, 0) + 40, std::max<int>(r.top - 20, 0) + 2};
    }
    // The scene's pixels read from its window through a device context of the system's cache.
    HUDCapture Read() const {
        GdiFlush();
        QDRect frame;
        scene->GetFrameRectInWindow(frame);
        HUDCapture c;
        c.width = frame.right - frame.left;
        c.height = frame.bottom - frame.top;
        HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, c.width, c.height);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, c.width, c.height, dc, frame.left, frame.top, SRCCOPY);
        SelectObject(memory, old);
        BITMAPINFO info = TopDownBitmapInfo(c.width, c.height);
        c.pixels.resize(size_t(c.width) * size_t(c.height));
        GetDIBits(memory, bitmap, 0, UINT(c.height), c.pixels.data(), &info, DIB_RGB_COLORS);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window, dc);
        return c;
    }
    static HUDExtent Find(const HUDCapture& c, uint32_t colour) {
        HUDExtent e;
        for (int v = 0; v < c.height; ++v)
            for (int h = 0; h < c.width; ++h) {
                if (c.At(h, v) != colour) continue;
                ++e.count;
                e.top = std::min(e.top, v);
                e.left = std::min(e.left, h);
                e.bottom = std::max(e.bottom, v);
                e.right = std::max(e.right, h);
            }
        return e;
    }
    uint32_t TitleColour() const { return HUDRgb(gHUDPlugin->GetSettings().titleColour); }
    uint32_t ValueColour() const { return HUDRgb(gHUDPlugin->GetSettings().valueColour); }
    // The sky as it was. On a loaded machine the repaint after the box goes has been seen to reach
    // the window only some time after the tick that took the box away.
    bool RestoredTo(const HUDCapture& before) const {
        for (int i = 0; i < 100; ++i) {
            if (Read() == before) return true;
            Sleep(20);
            caelix_test::PumpPending();
        }
        return Read() == before;
    }
    static void Tick() {
        gCursor->Tick(nullptr);
        caelix_test::PumpPending();
    }
    // Ticks until the delay has passed since the first one.
    static void TickAfter(int32_t ticks) {
        Sleep(DWORD(ticks * 1000 / 60 + 50));
        Tick();
    }

    TScene* scene = nullptr;
    HWND window = nullptr;
    POINT mSavedPointer{};
};

TEST_F(HUDBoxInProgram, ControlShowsTheBoxAtOnceBesideThePointerAndLettingGoRestoresTheSky) {
    const POINT at = VisiblePoint();
    PointAt(at.x, at.y);
    const HUDCapture before = Read();
    ASSERT_EQ(Find(before, ValueColour()).count, 0) << "the sky already has the box's colour";
    gHUDControlDown = true;
    Tick();
    const HUDCapture shown = Read();
    const HUDExtent titles = Find(shown, TitleColour()), values = Find(shown, ValueColour());
    ASSERT_GT(values.count, 0) << "no box over the sky";
    ASSERT_GT(titles.count, 0);
    // Titles end left of the pointer + 16, values start right of it, both below the pointer.
    EXPECT_LT(titles.right, at.x + 16);
    EXPECT_GE(values.left, at.x + 16);
    EXPECT_GT(titles.top, at.y);
    EXPECT_GT(values.top, at.y);
    // Still there at the next tick while the keys are held.
    Tick();
    EXPECT_EQ(Find(Read(), ValueColour()).count, values.count);
    // Bare sky is no real object: without the keys the box goes, the sky exactly as before.
    gHUDControlDown = false;
    TickAfter(gHUDPlugin->GetSettings().delay);
    EXPECT_TRUE(RestoredTo(before));
}

// Bare sky reports no change of object, so only the keys call a box up there; with the key
// switch off they do not either.
TEST_F(HUDBoxInProgram, WithTheKeySwitchOffControlShowsNothing) {
    gHUDPlugin->GetSettings().keyActivation = false;
    gHUDPlugin->GetSettings().realObjectsOnly = false;
    caelix_test::MovePointer(OffTheScene());
    Tick();
    const POINT at = VisiblePoint();
    PointAt(at.x, at.y);
    const HUDCapture before = Read();
    gHUDControlDown = true;
    Tick();
    Tick();
    EXPECT_TRUE(Read() == before);
    // The switch on again: the same tick shows it.
    gHUDPlugin->GetSettings().keyActivation = true;
    Tick();
    EXPECT_GT(Find(Read(), ValueColour()).count, 0);
    // Off the scene the box goes and the sky is as it was.
    caelix_test::MovePointer(OffTheScene());
    Tick();
    EXPECT_TRUE(RestoredTo(before));
}

// The star catalogue in the data folder, Vega in the middle of the view.
class HUDBoxOverAStar : public HUDBoxInProgram {
protected:
    void PrepareDataFolder() override {
        for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name);
    }
    // Vega's point in the scene, after turning the view to it. The window is made to fit the
    // screen first: pixels of a window part past the screen's edge cannot be read back.
    POINT LookAtVega() {
        LWindow* sky = scene->GetOwnerWindow();
        sky->MoveToGlobal(QDPoint{40, 10});
        sky->ResizeContentTo(int16_t(std::min(640, GetSystemMetrics(SM_CXSCREEN) - 40)),
                             int16_t(std::min(480, GetSystemMetrics(SM_CYSCREEN) - 80)));
        caelix_test::PumpPending();
        const TCartesian vega = star_test::Direction(279.2347, 38.7837);
        // 2000 July 3, 0h UT: Vega high over the program's place at Greenwich, whatever the clock says.
        Docs()[0]->GetSituation()->GetTime()->SetJulianDay(2451545.5 + 183.0, false);
        scene->DrawNow();   // the projector takes the new instant's frames
        scene->SetFieldOfView(40.0 * std::numbers::pi / 180.0, false);
        scene->GetProjector().SetGazeDirection(4, vega, true);
        scene->ForceFullRedraw();
        scene->DrawNow();
        caelix_test::PumpPending();
        FPoint p{-1.0f, -1.0f};
        EXPECT_TRUE(scene->GetProjector().ProjectFromFrame(4, vega, p));
        return POINT{int(p.h), int(p.v)};
    }
};

// Over a star the scene redraws while the box is up: the box must be drawn into the frame
// (a box drawn on the window during the frame was wiped by the frame's copy), and leaving
// must restore every pixel it drew.
TEST_F(HUDBoxOverAStar, TheBoxComesAfterTheDelayAndLeavingRestoresTheSky) {
    const POINT at = LookAtVega();
    caelix_test::MovePointer(OffTheScene());
    Tick();
    const HUDCapture before = Read();
    PointAt(at.x, at.y);
    Tick();   // a new object: the delay starts
    ASSERT_TRUE(gCursor->HasChanged());
    ASSERT_NE(gCursor->GetHeldObject(), nullptr);
    ASSERT_TRUE(gCursor->GetHeldObject()->IsSelectable()) << "no star under the pointer";
    EXPECT_EQ(Find(Read(), TitleColour()).count, 0);
    TickAfter(gHUDPlugin->GetSettings().delay);
    const HUDExtent titles = Find(Read(), TitleColour());
    ASSERT_GT(titles.count, 0);
    EXPECT_LT(titles.right, at.x + 16);
    EXPECT_GT(titles.top, at.y);
    // It stays while the pointer rests there.
    Tick();
    EXPECT_EQ(Find(Read(), TitleColour()).count, titles.count);
    caelix_test::MovePointer(OffTheScene());
    Tick();
    EXPECT_TRUE(RestoredTo(before));
}

TEST_F(HUDBoxInProgram, InTheCornerTheBoxStandsTenPixelsInWhereverThePointerIs) {
    gHUDPlugin->GetSettings().corner = true;
    gHUDPlugin->ApplySettings();
    const POINT at = VisiblePoint();
    PointAt(at.x + 40, at.y + 40);
    gHUDControlDown = true;
    Tick();
    const HUDCapture shown = Read();
    const HUDExtent titles = Find(shown, TitleColour());
    ASSERT_GT(titles.count, 0);
    EXPECT_GE(titles.left, 10);
    EXPECT_LT(titles.left, 14);   // the first glyph's side bearing
    EXPECT_LT(titles.top, 40);    // one row down, far above the pointer
    EXPECT_LT(titles.right, at.x + 40);
}

}  // namespace
