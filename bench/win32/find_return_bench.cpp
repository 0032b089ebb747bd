// Return in the find panel's field of the running program with a star's proper name typed:
// the time from the key to the list drawn (the list's pixels first differ from the list shown
// before, looked at as each frame of the glide to the first row begins and once all is done),
// the whole keystroke with every paint it leaves, and the search alone, in milliseconds.
// Run under wine from the test folder (Win32Data.qtr and the data beside it):
//   caelix_find_bench.exe [--rounds=N] [--name=Vega]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <optional>

#include "panels/browsers/selection_browser.h"
#include "scene/pane/scene_frame_parts.h"
#include "support/test_environment.h"
#include "tests/app/win32/find_panel_run.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"
#include "toolbox/win32/bitmap_info.h"

namespace {

using namespace find_test;
using Clock = std::chrono::steady_clock;

int gRounds = 10;
std::string gName = "Vega";

double Ms(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double, std::milli>(to - from).count(); }

// The pixels of a rectangle of a window as the screen shows them.
std::vector<uint32_t> Grab(HWND window, const QDRect& r) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    std::vector<uint32_t> pixels(size_t(std::max(0, w * h)));
    if (pixels.empty()) return pixels;
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    const BITMAPINFO info = TopDownBitmapInfo(w, h);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, dc, r.left, r.top, SRCCOPY);
    GdiFlush();
    std::memcpy(pixels.data(), bits, pixels.size() * 4);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, dc);
    return pixels;
}

// Looks at the list as each frame begins, then hands on to the program's own hooks.
class FrameWatch : public TScenePluginHooks {
public:
    explicit FrameWatch(TScenePluginHooks* next) : mNext(next) {}
    void SendBeforeSceneDraw(TScene& scene) override {
        if (onFrame) onFrame();
        if (mNext != nullptr) mNext->SendBeforeSceneDraw(scene);
    }
    void SelectActiveHooks(TScene& scene) override {
        if (mNext != nullptr) mNext->SelectActiveHooks(scene);
    }
    void SendAfterSceneDraw(TScene& scene) override {
        if (mNext != nullptr) mNext->SendAfterSceneDraw(scene);
    }
    std::function<void()> onFrame;

private:
    TScenePluginHooks* mNext;
};

class FindReturnBench : public FindPanelRun {
protected:
    // The star catalogue and the common names, as the program's data folder has them.
    void BeforeStart() override {
        for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name);
        std::filesystem::create_directories(DataFolder() + "Names");
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "Names/Common Names EN.txt",
                                   DataFolder() + "Names/Common Names EN.txt");
    }
    void SetUp() override {
        FindPanelRun::SetUp();
        if (HasFatalFailure()) return;
        SetMicrosecondSource(nullptr);   // the glide runs on the real clock
        mAway = scene->GetProjector().GetGaze();
        mFrame = browser->GetNativeWindow();
        browser->GetFrameRectInWindow(mList);
        mWatch = std::make_unique<FrameWatch>(GetScenePluginHooks());
        mInstalled.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, mWatch.get());
    }
    void TearDown() override {
        mInstalled.reset();
        FindPanelRun::TearDown();
    }
    // Another list shown, the view turned away, the name in the field, the trigger idle.
    void Prepare() {
        field->SetText("Mars", 4);
        panel->DoFullSearch();
        scene->GetProjector().SetGazeSpherical(scene->GetProjector().GetGazeFrame(), mAway, true);
        scene->InvalidateFrame();
        InvalidateRect(mFrame, nullptr, FALSE);
        caelix_test::PumpPending();
        UpdateWindow(mFrame);
        field->SetText(gName.c_str(), int32_t(gName.size()));
        panel->GetTrigger().Disarm();
    }
    struct Times {
        double list = 0, total = 0;
    };
    // Return, timed to the list drawn and to the end of every paint it leaves.
    Times PressReturn() {
        const std::vector<uint32_t> before = Grab(mFrame, mList);
        const Clock::time_point start = Clock::now();
        Clock::time_point listed{};
        bool seen = false;
        mWatch->onFrame = [&] {
            if (seen) return;
            const Clock::time_point now = Clock::now();
            if (Grab(mFrame, mList) != before) {
                seen = true;
                listed = now;
            }
        };
        PostMessageA(field->GetNativeWindow(), WM_CHAR, WPARAM(13), 1);
        caelix_test::PumpPending();
        UpdateWindow(mFrame);
        const Clock::time_point end = Clock::now();
        mWatch->onFrame = nullptr;
        if (!seen) listed = Grab(mFrame, mList) != before ? end : Clock::time_point{};
        return Times{listed == Clock::time_point{} ? -1.0 : Ms(start, listed), Ms(start, end)};
    }
    Times Average(bool glide) {
        *SceneServices().panToObjects = glide;
        Times sum;
        for (int i = 0; i <= gRounds; ++i) {
            Prepare();
            const Times t = PressReturn();
            if (i == 0) continue;   // warms
            sum.list += t.list;
            sum.total += t.total;
        }
        return Times{sum.list / gRounds, sum.total / gRounds};
    }

    TSpherical mAway;
    HWND mFrame = nullptr;
    QDRect mList{};
    std::unique_ptr<FrameWatch> mWatch;
    std::optional<TScopedField<TSceneServices, TScenePluginHooks*>> mInstalled;
};

TEST_F(FindReturnBench, ReturnToTheListDrawn) {
    double search = 0.0;
    for (int i = 0; i <= gRounds; ++i) {
        Prepare();
        const Clock::time_point start = Clock::now();
        panel->DoFullSearch();
        if (i > 0) search += Ms(start, Clock::now()) / gRounds;
    }
    const Times still = Average(false);
    const Times glide = Average(true);
    ASSERT_GT(browser->GetRows().GetCount(), 0);
    std::printf("\"%s\": %d rows; the list %d x %d pixels\n", gName.c_str(), int(browser->GetRows().GetCount()),
                mList.right - mList.left, mList.bottom - mList.top);
    std::printf("%-48s %10s %16s\n", "step", "to the list", "to all painted");
    std::printf("%-48s %10.2f\n", "search and list filled (no paint)", search);
    std::printf("%-48s %10.2f %16.2f\n", "Return, no glide", still.list, still.total);
    std::printf("%-48s %10.2f %16.2f\n", "Return with the glide (the program's default)", glide.list, glide.total);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) gRounds = std::max(1, std::atoi(argv[i] + 9));
        if (std::strncmp(argv[i], "--name=", 7) == 0) gName = argv[i] + 7;
    }
    testing::AddGlobalTestEnvironment(new caelix_test::ProgramEnvironment(argv[0]));
    return RUN_ALL_TESTS();
}
