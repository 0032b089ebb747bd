// The graph pane under the scene of a document's sky window in the running program: the
// Sun's and the Moon's altitudes around the scene's time, drawn after every frame, read back
// at the current-time line, on the Sun's curve and on the sky behind it; the time dragged,
// the wheel, the zoom control, Backspace in the graph list and the copy to the clipboard.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "planner/graphs/win32/conjunction_button.h"
#include "planner/graphs/win32/graph_browser.h"
#include "planner/graphs/win32/graph_dialog.h"
#include "planner/graphs/win32/graph_popup.h"
#include "planner/graphs/win32/graph_trackers.h"
#include "planner/graphs/win32/graph_view.h"
#include "panels/browsers/selection_browser.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/app/win32/sky_window_run.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/support/test_environment.h"

namespace {

using namespace program_test;

constexpr double kCentre = 2460482.0;   // 2024 June 20, 12:00 UT

class SkyWindowGraph : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        if (HasFatalFailure()) return;
        graph = dynamic_cast<TGraphView*>(window->FindPaneWithId(kGraphPaneID));
        ASSERT_NE(graph, nullptr);
        // The band opens closed; Show Graph opens it as the user does.
        if (IsPaneCollapsed(*graph)) scene->HandleCommand(4509, nullptr);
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

std::string gExportPath;
bool gExportConfirmed = true;
int gExportDialogs = 0, gExportAlerts = 0;

bool ChooseExportFile(const FileDialogRequest& request, std::string& chosen) {
    ++gExportDialogs;
    EXPECT_EQ(request.suggestedName, "Graph.txt");
    chosen = gExportPath;
    return gExportConfirmed;
}

uint32_t CountExportAlert(const AlertRequest&) {
    ++gExportAlerts;
    return kAlertAnswerOK;
}

// The export through the save dialog: the file named there gets the lines, a cancel writes
// nothing, and a write that fails is reported and leaves what was there.
class SkyWindowGraphExport : public SkyWindowGraph {
protected:
    void SetUp() override {
        SkyWindowGraph::SetUp();
        folder = caelix_test::MakeScratchFolder("graph-export");
        gExportDialogs = gExportAlerts = 0;
        gExportConfirmed = true;
        SetFileChooser(ChooseExportFile);
        SetAlertAnswerer(CountExportAlert);
    }
    // The base puts both seams back as it ends the program.
    std::string folder;
};

TEST_F(SkyWindowGraphExport, TheChosenFileGetsALineEveryHundredthOfTheSpan) {
    gExportPath = folder + "graph.txt";
    {
        std::ofstream old(gExportPath, std::ios::binary);
        old << "an older export";
    }
    ASSERT_TRUE(graph->ExportText(nullptr));
    EXPECT_EQ(gExportDialogs, 1);
    EXPECT_EQ(gExportAlerts, 0);
    const std::string text = caelix_test::ReadWholeFile(gExportPath);
    size_t lines = 0;
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 102u);   // the column titles, then the span
    EXPECT_EQ(text.rfind("an older export", 0), std::string::npos);
    EXPECT_EQ(text.rfind("Julian day\t", 0), 0u);
    // The first row one day before the scene's time, the scene's time unchanged.
    EXPECT_EQ(text.find("\r\n2460481.000000\t"), text.find("\r\n"));
    // The export is all the user finds beside it: no side file of the file's type.
    EXPECT_EQ(io_test::FolderNames(folder), (std::set<std::string>{"graph.txt"}));
    EXPECT_DOUBLE_EQ(time->GetJulianDay(), kCentre);
}

TEST_F(SkyWindowGraphExport, ACancelWritesNothing) {
    gExportPath = folder + "cancelled.txt";
    gExportConfirmed = false;
    EXPECT_FALSE(graph->ExportText(nullptr));
    EXPECT_FALSE(std::ifstream(gExportPath).good());
    EXPECT_EQ(gExportAlerts, 0);
}

TEST_F(SkyWindowGraphExport, AFailedWriteIsReported) {
    gExportPath = folder + "no such folder\\graph.txt";
    EXPECT_FALSE(graph->ExportText(nullptr));
    EXPECT_EQ(gExportAlerts, 1);
    EXPECT_FALSE(std::ifstream(gExportPath).good());
}

// The graph window's Export button into a folder that does not exist says so too.
TEST_F(SkyWindowGraphExport, TheWindowsExportIntoAFolderThatIsNotThereIsReported) {
    TGraphDialog* dialog = OpenGraphWindow(scene);
    ASSERT_NE(dialog, nullptr);
    gExportPath = folder + "no such folder\\graph.txt";
    TMessage expo('Expo');
    dialog->ReceiveMessage(&expo);
    EXPECT_EQ(gExportDialogs, 1);
    EXPECT_EQ(gExportAlerts, 1);
    TMessage ok(msg_OK);
    dialog->ReceiveMessage(&ok);
}

// The graph window over the sky window's pane: its controls edit the pane's appearance at
// once, its buttons zoom and step, and Cancel puts back what it found.
class GraphWindow : public SkyWindowGraph {
protected:
    void SetUp() override {
        SkyWindowGraph::SetUp();
        if (HasFatalFailure()) return;
        dialog = OpenGraphWindow(scene);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->GetGraphPane(), graph);
    }
    void TearDown() override {
        if (dialog != nullptr) Send(900);
        SkyWindowGraph::TearDown();
    }
    LPane* Pane(uint32_t id) { return dialog->FindPaneWithId(PaneIDT(id)); }
    // A control set as the user sets it: its value message goes to the dialog.
    void Set(uint32_t id, int32_t value) {
        LPane* pane = Pane(id);
        ASSERT_NE(pane, nullptr);
        pane->SetNumericValue(value);
    }
    // OK and Cancel close the window.
    void Send(int32_t number) {
        TMessage message(number);
        dialog->ReceiveMessage(&message);
        if (number == msg_OK || number == msg_Cancel) dialog = nullptr;
    }
    TGraphDialog* dialog = nullptr;
};

TEST_F(GraphWindow, ListsTheGraphedObjectsAndShowsTheAppearance) {
    auto* list = dynamic_cast<TSelectionBrowser*>(Pane('DatB'));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CountRows(list->GetRows(), false), 2u);
    const SGraphAppearance& a = graph->GetAppearance();
    EXPECT_EQ(Pane('Vert')->GetNumericValue(), a.quantity);
    EXPECT_EQ(Pane('Labl')->GetNumericValue(), a.valueLabels ? 1 : 0);
    EXPECT_EQ(Pane('Line')->GetNumericValue(), a.scale == kGraphScaleLinear ? 1 : 0);
    EXPECT_EQ(Pane('DimL')->IsEnabled(), a.valueLabels);
}

TEST_F(GraphWindow, CancelPutsBackQuantityScaleAndBoxes) {
    const SGraphAppearance before = graph->GetAppearance();
    Set('Vert', kGraphLongitudeOffset);
    Set('Squa', 1);
    Set('Fill', before.fillArea ? 0 : 1);
    Set('DayL', before.skyBackground ? 0 : 1);
    const SGraphAppearance& a = graph->GetAppearance();
    EXPECT_EQ(a.quantity, kGraphLongitudeOffset);
    EXPECT_EQ(a.scale, kGraphScaleSquareRoot);
    EXPECT_NE(a.fillArea, before.fillArea);
    EXPECT_NE(a.skyBackground, before.skyBackground);
    TGraphingEngine& engine = graph->GetEngine();
    engine.UpdateSamples(300.0f, a);
    ASSERT_FALSE(engine.IsDirty());
    const int64_t computed = engine.GetComputedSampleCount();
    Send(901);
    EXPECT_EQ(a.quantity, before.quantity);
    EXPECT_EQ(a.scale, before.scale);
    EXPECT_EQ(a.fillArea, before.fillArea);
    EXPECT_EQ(a.skyBackground, before.skyBackground);
    // Every sample is computed again for the quantity put back (the window's closing may
    // already have drawn the pane).
    engine.UpdateSamples(300.0f, a);
    EXPECT_GE(engine.GetComputedSampleCount() - computed, engine.GetSampleCount());
    for (int32_t i = 0; i < engine.GetSampleCount(); ++i) EXPECT_EQ(engine.GetSample(i)->quantity, before.quantity);
}

TEST_F(GraphWindow, OKKeepsTheEdits) {
    Set('Vert', kGraphMagnitude);
    Send(900);
    EXPECT_EQ(graph->GetAppearance().quantity, kGraphMagnitude);
}

TEST_F(GraphWindow, TheQuantityDecidesWhichBoxesApply) {
    struct Case {
        int32_t quantity;
        bool fill, radius;
    };
    for (const Case& c : {Case{kGraphLongitudeOffset, false, true}, Case{kGraphSeparation, true, true},
                          Case{kGraphAltitude, true, false}, Case{kGraphMagnitude, true, false},
                          Case{kGraphDistance, true, false}, Case{kGraphApparentSize, true, false}}) {
        Set('Vert', c.quantity);
        EXPECT_EQ(graph->GetAppearance().quantity, c.quantity);
        EXPECT_EQ(Pane('Fill')->IsEnabled(), c.fill) << c.quantity;
        EXPECT_EQ(Pane('SeSz')->IsEnabled(), c.radius) << c.quantity;
    }
}

// Labels off leaves the grid boxes as they were until the controls are set as a whole (a
// quantity chosen in the pane's popup tells the window so).
TEST_F(GraphWindow, TheGridBoxesFollowTheLabelsOnTheNextUpdate) {
    Set('Labl', 1);
    Send(33007);
    ASSERT_TRUE(Pane('DimL')->IsEnabled());
    Set('Labl', 0);
    EXPECT_FALSE(graph->GetAppearance().valueLabels);
    EXPECT_TRUE(Pane('DimL')->IsEnabled());
    TMessage chosen(msg_GraphQuantityChosen);
    graph->SendToListeners(&chosen);
    EXPECT_FALSE(Pane('DimL')->IsEnabled());
    EXPECT_FALSE(Pane('Grid')->IsEnabled());
}

TEST_F(GraphWindow, OnlyTheScaleButtonThatBecomesSetChooses) {
    Set('Squa', 1);
    EXPECT_EQ(graph->GetAppearance().scale, kGraphScaleSquareRoot);
    Set('Line', 1);
    EXPECT_EQ(graph->GetAppearance().scale, kGraphScaleLinear);
    // Cleared, a button changes nothing.
    TMessage cleared('Squa', 0);
    dialog->ReceiveMessage(&cleared);
    EXPECT_EQ(graph->GetAppearance().scale, kGraphScaleLinear);
    TMessage popup('VScl', kGraphScaleSquareRoot);
    dialog->ReceiveMessage(&popup);
    EXPECT_EQ(graph->GetAppearance().scale, kGraphScaleSquareRoot);
}

TEST_F(GraphWindow, SpanButtonsZoomAndStepButtonsMoveTheScenesTime) {
    const double span = graph->GetEngine().GetSpan();
    Send('Ran+');
    EXPECT_NEAR(graph->GetEngine().GetSpan(), span * 1.1, 1e-12);
    Send('Ran-');
    Send('Ran-');
    EXPECT_NEAR(graph->GetEngine().GetSpan(), span / 1.1, 1e-12);
    const double now = time->GetJulianDay(), step = graph->GetEngine().GetSpan();
    // The fourth step of a held button: 0.01 x sqrt(4) of the span.
    TConjunctionPanMessage forwards(msg_ConjunctionForwards, 4);
    dialog->ReceiveMessage(&forwards);
    EXPECT_NEAR(time->GetJulianDay(), now + 0.02 * step, 1e-7);
    TConjunctionPanMessage backwards(msg_ConjunctionBackwards, 1);
    dialog->ReceiveMessage(&backwards);
    EXPECT_NEAR(time->GetJulianDay(), now + 0.01 * step, 1e-7);
}

// The window's held step buttons reach the dialog: the right one steps forwards, the left
// one backwards, each step as long as the press's count asks.
TEST_F(GraphWindow, TheHeldStepButtonsMoveTheScenesTime) {
    auto* right = dynamic_cast<TConjunctionPushButton*>(Pane('GoRi'));
    auto* left = dynamic_cast<TConjunctionPushButton*>(Pane('GoLe'));
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    const double now = time->GetJulianDay(), span = graph->GetEngine().GetSpan();
    right->SendStep(9);
    EXPECT_NEAR(time->GetJulianDay(), now + 0.03 * span, 1e-7) << "0.01 x sqrt(9) of the span";
    left->SendStep(1);
    EXPECT_NEAR(time->GetJulianDay(), now + 0.02 * span, 1e-7);
    right->SendStep(10000);
    EXPECT_NEAR(time->GetJulianDay(), now + 0.02 * span + 0.3333 * span, 1e-7) << "a third of the span at most";
}

// Add Selected takes the one selected object; with none or several it adds nothing and
// says so (it did nothing to see).
TEST_F(GraphWindow, AddsTheOneSelectedObjectAndClears) {
    TSelectionList& selected = scene->GetSituation()->GetSelectionList();
    selected.DeleteAll();
    gSeams.alerts.clear();
    Send('AddS');
    EXPECT_EQ(graph->GetEngine().CountGraphed(), 2) << "none selected: nothing added";
    ASSERT_EQ(gSeams.alerts.size(), 1u) << "none selected: nothing told";
    EXPECT_EQ(gSeams.alerts[0], "Nothing was added to the graph.");
    selected.Append(std::make_unique<TPlanetSelection>(6));
    selected.Append(std::make_unique<TPlanetSelection>(9));
    Send('AddS');
    EXPECT_EQ(graph->GetEngine().CountGraphed(), 2) << "two selected: nothing added";
    EXPECT_EQ(gSeams.alerts.size(), 2u) << "two selected: nothing told";
    selected.DeleteAll();
    selected.Append(std::make_unique<TPlanetSelection>(6));
    Send('AddS');
    EXPECT_EQ(graph->GetEngine().CountGraphed(), 3);
    EXPECT_EQ(gSeams.alerts.size(), 2u);
    Send('Clea');
    EXPECT_EQ(graph->GetEngine().CountGraphed(), 0);
}

// The window's OK and Cancel close it even after its sky window went (they did nothing, and
// only the close box was left).
TEST_F(GraphWindow, OKAndCancelCloseTheWindowAfterItsSkyWindowWent) {
    for (const int32_t button : {msg_Cancel, msg_OK}) {
        if (dialog == nullptr) dialog = OpenGraphWindow(scene);
        ASSERT_NE(dialog, nullptr);
        const HWND native = dialog->GetWindowHandle();
        TBraodcasterMessage gone(static_cast<LBroadcaster*>(graph));
        dialog->ReceiveMessage(&gone);
        ASSERT_EQ(dialog->GetGraphPane(), nullptr);
        Send(button);
        caelix_test::PumpPending();
        EXPECT_EQ(LWindow::FindByNativeHandle(native), nullptr) << button;
    }
}

std::string MenuName(const unsigned char* text) { return std::string(reinterpret_cast<const char*>(text) + 1, text[0]); }

TEST_F(SkyWindowGraph, ShowGraphIsCheckedAndNamedByThePanesHeight) {
    bool enabled = false, usesMark = true;
    uint16_t mark = 0;
    unsigned char name[256] = {0};
    scene->GetCommandStatus(4509, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(usesMark);
    EXPECT_EQ(mark, 18);
    EXPECT_EQ(MenuName(name), "Hide G&raph\tCtrl+G");
    int16_t width = 0, height = 0;
    graph->CopyFrameSize(width, height);
    graph->SetFrameSize(width, 20, false);
    scene->GetCommandStatus(4509, enabled, usesMark, mark, name);
    graph->SetFrameSize(width, height, false);
    EXPECT_EQ(mark, 0) << "20 pixels high counts as collapsed";
    EXPECT_EQ(MenuName(name), "Show G&raph\tCtrl+G");
}

TGraphDialog* OpenGraphDialog() {
    for (LWindow* w : LWindow::GetWindowList())
        if (auto* d = dynamic_cast<TGraphDialog*>(w)) return d;
    return nullptr;
}

TEST_F(SkyWindowGraph, GraphOptionsOpensTheGraphWindowOfTheScene) {
    ASSERT_EQ(OpenGraphDialog(), nullptr);
    EXPECT_TRUE(scene->HandleCommand(4510, nullptr));
    TGraphDialog* dialog = OpenGraphDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGraphPane(), graph);
    EXPECT_FALSE(IsPaneCollapsed(*graph)) << "a shown graph pane stays as it is";
    TMessage ok(900);
    dialog->ReceiveMessage(&ok);
}

// The object's menu offers it to the graph, then offers to take it off.
TEST_F(SkyWindowGraph, AnObjectsMenuAddsItToTheGraphAndTakesItOff) {
    TPlanetSelection mars(6);
    auto graphEntry = [&](std::string& text) {
        std::vector<TContextualMenuItem> items;
        mars.AddContextMenuItems(scene, scene->GetSituation(), QDPoint{}, items, false);
        for (const TContextualMenuItem& item : items)
            if (item.command == kContextGraphAdd || item.command == kContextGraphRemove) {
                text.assign(reinterpret_cast<const char*>(item.text.TextPtr()), item.text.Length());
                EXPECT_EQ(item.order, 10000);
                return item.command;
            }
        return 0;
    };
    std::string text;
    ASSERT_EQ(graphEntry(text), kContextGraphAdd);
    EXPECT_EQ(text, "Add to Graph");
    EXPECT_TRUE(mars.DoSelectionCommand(kContextGraphAdd, scene, scene->GetSituation()));
    EXPECT_EQ(graph->GetEngine().CountGraphed(), 3);
    EXPECT_TRUE(graph->GetEngine().IsGraphed(mars));
    ASSERT_EQ(graphEntry(text), kContextGraphRemove);
    EXPECT_EQ(text, "Remove from Graph");
    EXPECT_TRUE(mars.DoSelectionCommand(kContextGraphRemove, scene, scene->GetSituation()));
    EXPECT_EQ(graph->GetEngine().CountGraphed(), 2);
    EXPECT_FALSE(graph->GetEngine().IsGraphed(mars));
}

TEST_F(SkyWindowGraph, ThePopupOpensTheGraphWindow) {
    SetPopupMenuChooser(ChooseCommand);
    gChosen = cmd_GraphWindow;
    TGraphPopupHelper(131, true, *graph).TrackPopup(graph, QDPoint{40, 100});
    SetPopupMenuChooser(nullptr);
    TGraphDialog* dialog = nullptr;
    for (LWindow* w : LWindow::GetWindowList())
        if (auto* d = dynamic_cast<TGraphDialog*>(w)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGraphPane(), graph);
    TMessage ok(900);
    dialog->ReceiveMessage(&ok);
}

}  // namespace
namespace {

// The graph's popup chooses Magnitude, as a click in its menu does.
void ChooseMagnitude(TGraphView& graph) {
    SetPopupMenuChooser(ChooseCommand);
    gChosen = kGraphQuantityCommands[2];
    TGraphPopupHelper(131, true, graph).TrackPopup(&graph, QDPoint{40, 100});
    SetPopupMenuChooser(nullptr);
    ASSERT_EQ(graph.GetAppearance().quantity, kGraphMagnitude);
}

// The magnitude labels are negative ("-20.00" is the top one for the Sun): the minus sign shows
// whole right of the pane's background edge, not as a dot left of the digits.
TEST_F(SkyWindowGraph, MagnitudeLabelsShowTheirMinusSign) {
    ChooseMagnitude(*graph);
    scene->DrawNow();
    const GraphFrame frame(*graph);
    ASSERT_TRUE(frame.Read());
    const FRect plot = graph->GetPlotRect();
    // Label ink: the grid's light blue, neither the white edge nor a curve's red.
    auto ink = [&](int x, int y) {
        const COLORREF c = frame.At(float(x), float(y));
        return c != CLR_INVALID && GetBValue(c) > 0x80 && GetRValue(c) < 0x80;
    };
    // The top label's leftmost run of ink columns: the minus sign.
    int first = -1, width = 0;
    for (int x = int(plot.left); x < int(plot.left) + 16; ++x) {
        bool column = false;
        for (int y = int(plot.top); y < int(plot.top) + 20 && !column; ++y) column = ink(x, y);
        if (column && first < 0) first = x;
        if (first >= 0 && !column) break;
        if (column) ++width;
    }
    ASSERT_GE(first, 0) << "no label at the plot's top left";
    EXPECT_GE(width, 2) << "the minus sign shows " << width << " column(s) from x " << first;
}

// The Sun, the brightest of the two, sets the top of the magnitude scale: its curve lies a
// few rows into the plot, not flush against the title strip where it reads as the edge.
TEST_P(SkyWindowGraphPaths, TheHighestCurveShowsBelowThePlotsTop) {
    if (GetParam()) {
        ASSERT_TRUE(graph->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
    }
    ChooseMagnitude(*graph);
    scene->DrawNow();
    const GraphFrame frame(*graph);
    ASSERT_TRUE(frame.Read());
    const FRect plot = graph->GetPlotRect();
    const TGraphingEngine& engine = graph->GetEngine();
    ASSERT_NEAR(engine.GetValueMaximum(), engine.GetSample(0)->values[0], 1e-3);   // the Sun's
    const float y = graph->ValueToY(engine.GetValueMaximum());
    EXPECT_GE(y, plot.top + 3.0f);
    EXPECT_LT(y, plot.top + (plot.bottom - plot.top) * 0.25f);
    for (const float part : {0.2f, 0.4f, 0.7f, 0.9f}) {
        const float x = plot.left + (plot.right - plot.left) * part;
        bool white = false;
        for (int dv = -1; dv <= 1 && !white; ++dv) white = Near(frame.At(x, y + float(dv)), 255, 255, 255, 60);
        EXPECT_TRUE(white) << "at " << x << "," << y << " " << std::hex << frame.At(x, y);
    }
}

}  // namespace
