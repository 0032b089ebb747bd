// The graph pane under the scene of a document's sky window in the running program: the
// Sun's and the Moon's altitudes around the scene's time, drawn after every frame, read back
// at the current-time line, on the Sun's curve and on the sky behind it; the time dragged,
// the wheel, the zoom control, Backspace in the graph list and the copy to the clipboard.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/windows/sky_window.h"
#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "planner/graphs/win32/graph_browser.h"
#include "planner/graphs/win32/graph_popup.h"
#include "planner/graphs/win32/graph_trackers.h"
#include "planner/graphs/win32/graph_view.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

constexpr double kCentre = 2460482.0;   // 2024 June 20, 12:00 UT

class SkyWindowGraph : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        Start();
        ASSERT_FALSE(Docs().empty());
        window = dynamic_cast<TSkyWindow*>(Docs()[0]->GetWindow());
        ASSERT_NE(window, nullptr);
        scene = window->GetScene();
        graph = dynamic_cast<TGraphView*>(window->FindPaneWithId(kGraphPaneID));
        ASSERT_NE(graph, nullptr);
        time = scene->GetSituation()->GetTime();
        // A new sky flows in real time; these checks need the instant to stand still.
        time->SetRunning(kStopped);
        time->SetJulianDay(kCentre, false);
        scene->DrawNow();
    }
    static bool Near(COLORREF c, int r, int g, int b, int tolerance = 40) {
        return std::abs(int(GetRValue(c)) - r) <= tolerance && std::abs(int(GetGValue(c)) - g) <= tolerance &&
               std::abs(int(GetBValue(c)) - b) <= tolerance;
    }

    TSkyWindow* window = nullptr;
    TScene* scene = nullptr;
    TGraphView* graph = nullptr;
    TFlowingTime* time = nullptr;
};

TEST_F(SkyWindowGraph, EveryWindowGraphsTheSunAndTheMoonCentredOnTheScenesTime) {
    EXPECT_EQ(scene->GetGraphPane(), graph);
    EXPECT_EQ(graph->GetEngine().CountGraphed(), 2);
    EXPECT_DOUBLE_EQ(graph->GetEngine().GetCentre(), kCentre);
    EXPECT_DOUBLE_EQ(graph->GetEngine().GetSpan(), 2.0);
    auto* list = dynamic_cast<TGraphBrowser*>(window->FindPaneWithId(kGraphBrowserClassID));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CountRows(list->GetRows(), false), 2u);
    // A frame of the scene at a new time draws the graph there too.
    time->SetJulianDay(kCentre + 0.25, false);
    scene->DrawNow();
    EXPECT_DOUBLE_EQ(graph->GetEngine().GetCentre(), kCentre + 0.25);
    EXPECT_FALSE(IsPaneCollapsed(*graph));
}

// The graph's frame as the user sees it, read back at pane coordinates from the copy of a
// frame put on the clipboard (on either drawing path its coordinates start at the pane's
// corner).
class GraphFrame {
public:
    explicit GraphFrame(TGraphView& graph) {
        graph.RequestCopy();
        graph.DrawPane(nullptr, false, true);
        if (!OpenClipboard(nullptr)) return;
        if (HANDLE dib = GetClipboardData(CF_DIB)) {
            const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
            if (header != nullptr && header->biBitCount == 32) {
                mWidth = header->biWidth;
                mHeight = std::abs(header->biHeight);
                mBottomUp = header->biHeight > 0;
                const auto* bits = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(header) + header->biSize);
                mPixels.assign(bits, bits + size_t(mWidth) * size_t(mHeight));
            }
            GlobalUnlock(dib);
        }
        CloseClipboard();
    }
    bool Read() const { return !mPixels.empty(); }
    COLORREF At(float h, float v) const {
        const int x = int(h), y = int(v);
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return CLR_INVALID;
        const uint32_t p = mPixels[size_t(mBottomUp ? mHeight - 1 - y : y) * size_t(mWidth) + size_t(x)];
        return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
    }

private:
    std::vector<uint32_t> mPixels;
    int mWidth = 0, mHeight = 0;
    bool mBottomUp = true;
};

// The current-time line, the Sun's curve where it stands highest and the sky band above it,
// through GDI (the pane's start) and through OpenGL.
class SkyWindowGraphPaths : public SkyWindowGraph, public testing::WithParamInterface<bool> {};

TEST_P(SkyWindowGraphPaths, TheCurvesAreReadBackWhereTheyAreComputed) {
    ASSERT_FALSE(graph->IsOpenGLActive()) << "the pane starts on GDI";
    if (GetParam()) {
        ASSERT_TRUE(graph->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
        scene->DrawNow();
    }
    const GraphFrame frame(*graph);
    ASSERT_TRUE(frame.Read());
    const FRect plot = graph->GetPlotRect();
    const TGraphingEngine& engine = graph->GetEngine();
    const float cx = std::trunc(plot.left + (plot.right - plot.left) * 0.5f);
    // The current-time line, within the pen's width of the centre on either path.
    bool line = false;
    for (int dx = -3; dx <= 3 && !line; ++dx) line = Near(frame.At(cx + float(dx), plot.bottom - 3), 255, 255, 0);
    EXPECT_TRUE(line) << std::hex << frame.At(cx, plot.bottom - 3);
    // The sample with the Sun highest within the plot's middle, off the time line: in
    // daylight wherever home is.
    const int32_t n = engine.GetSampleCount();
    int32_t i = -1;
    for (int32_t k = n / 8; k < n - n / 8; ++k) {
        const GraphSample& c = *engine.GetSample(k);
        if (std::fabs(graph->SampleToPoint(c.values[0], c.time).h - cx) < 8.0f) continue;
        if (i < 0 || c.values[0] > engine.GetSample(i)->values[0]) i = k;
    }
    ASSERT_GT(i, 0);
    const GraphSample& s = *engine.GetSample(i);
    ASSERT_GT(s.values[0], 0.3f);
    const FPoint onCurve = graph->SampleToPoint(s.values[0], s.time);
    bool white = false;
    for (int dv = -1; dv <= 1 && !white; ++dv) white = Near(frame.At(onCurve.h, onCurve.v + dv), 255, 255, 255, 60);
    EXPECT_TRUE(white) << "at " << onCurve.h << "," << onCurve.v;
    // Above the curve lies the sky of the sample's moment.
    const COLORREF sky = frame.At(onCurve.h, plot.top + 3);
    const TRGBColor& expected = engine.GetSample(i - 1)->skyColour;
    EXPECT_TRUE(Near(sky, expected.Red() >> 8, expected.Green() >> 8, expected.Blue() >> 8, 12)) << std::hex << sky;
    EXPECT_GT(int(GetBValue(sky)), 60);   // a daylight blue, not the night's black
}

INSTANTIATE_TEST_SUITE_P(BothPaths, SkyWindowGraphPaths, testing::Bool());

TEST_F(SkyWindowGraph, DraggingMovesTheTimeBySpanPerPlotWidth) {
    const FRect plot = graph->GetPlotRect();
    const QDPoint start{int16_t(plot.top + 20), int16_t(plot.left + 200)};
    TTimeTracker tracker(start, *graph);
    tracker.BeginTrack();
    tracker.ContinueTrack(start, QDPoint{start.v, int16_t(start.h - 50)}, true);
    EXPECT_NEAR(time->GetJulianDay(), kCentre + 50 * 2.0 / (plot.right - plot.left), 1e-6);
    // Back at the press column the time is the start's again; vertical moves do nothing.
    tracker.ContinueTrack(start, QDPoint{int16_t(start.v + 30), start.h}, true);
    EXPECT_NEAR(time->GetJulianDay(), kCentre, 1e-9);
}

TEST_F(SkyWindowGraph, TheWheelStepsTheTimeAndShiftWithItZooms) {
    graph->OnMouseWheel(QDPoint{10, 100}, 0, kWheelAxisVertical, 3);
    EXPECT_NEAR(time->GetJulianDay(), kCentre + 0.06, 1e-9);
    graph->OnMouseWheel(QDPoint{10, 100}, 0x200, kWheelAxisVertical, 3);
    EXPECT_NEAR(graph->GetEngine().GetSpan(), 2.4, 1e-12);
    // Both halves of the zoom control; the dividing column zooms in.
    TZoomTracker in(TGraphView::kZoomControl, QDPoint{15, 22}, *graph);
    in.Run();
    EXPECT_NEAR(graph->GetEngine().GetSpan(), 2.4 / 1.1, 1e-12);
    TZoomTracker out(TGraphView::kZoomControl, QDPoint{15, 21}, *graph);
    out.Run();
    EXPECT_NEAR(graph->GetEngine().GetSpan(), 2.4, 1e-12);
}

TEST_F(SkyWindowGraph, BackspaceInTheGraphListTakesTheObjectOff) {
    auto* list = dynamic_cast<TGraphBrowser*>(window->FindPaneWithId(kGraphBrowserClassID));
    ASSERT_NE(list, nullptr);
    list->SelectItemAtIndex(1);
    ASSERT_NE(list->GetSelectedItem(), nullptr);
    ToolboxEventRecord key;
    key.what = 3;
    key.message = 0x08;
    list->HandleKey(key);
    EXPECT_EQ(graph->GetEngine().CountGraphed(), 1);
    EXPECT_EQ(list->CountRows(list->GetRows(), false), 1u);
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
}

int32_t gChosen = 0;
int32_t ChooseCommand(HMENU) { return gChosen; }

TEST_F(SkyWindowGraph, ThePopupChoosesTheQuantityAndTheSpan) {
    SetPopupMenuChooser(ChooseCommand);
    gChosen = kGraphQuantityCommands[4];
    TGraphPopupHelper(131, true, *graph).TrackPopup(graph, QDPoint{40, 100});
    EXPECT_EQ(graph->GetAppearance().quantity, kGraphLongitudeOffset);
    gChosen = cmd_GraphSpanWeek;
    TGraphPopupHelper(131, true, *graph).TrackPopup(graph, QDPoint{40, 100});
    EXPECT_EQ(graph->GetEngine().GetSpan(), 7.0);
    SetPopupMenuChooser(nullptr);
}

TEST_F(SkyWindowGraph, CopyLeavesABitmapOfThePanesSizeOnTheClipboard) {
    graph->RequestCopy();
    graph->DrawPane(nullptr, false, true);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE dib = GetClipboardData(CF_DIB);
    ASSERT_NE(dib, nullptr);
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
    int16_t width = 0, height = 0;
    graph->CopyFrameSize(width, height);
    EXPECT_EQ(header->biWidth, width);
    EXPECT_EQ(std::abs(header->biHeight), height);
    GlobalUnlock(dib);
    CloseClipboard();
}

}  // namespace
