// The information overlay and the outside-rim layer in a real sky window at midnight at
// Greenwich on the 2024 March equinox, through GDI: the corner block found by its colour,
// the line cursor, the only-while-moving switch in interactive and ordinary frames, the
// printed block and its measure, the lines' texts, a real drag, the compass needle, the rim
// black (grey on paper), the rim layer's time in the statistics window, and the overlay's
// options dialog.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <optional>

#include "app/program/program_classes.h"
#include "foundation/os/event_record.h"
#include "foundation/time/flowing_time.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/winproc/window_procs.h"
#include "layers/background/background_layer.h"
#include "layers/info/info_layer.h"
#include "layers/rim/rim_layer.h"
#include "render/port/font_face.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "scene/tracking/scene_tools.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/options_dialog_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "tests/support/win32/pointer_moves.h"
#include "toolbox/clock.h"
#include "toolbox/win32/system_events.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

using namespace planet_layer_test;

constexpr int kWidth = 320, kHeight = 240;
constexpr double kEquinox = 2460389.5;
constexpr TRGBColor kMagenta{0xFFFF, 0, 0xFFFF};

bool IsMagenta(COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) < 100 && GetBValue(c) > 150; }

// The overlay as the program makes it, keeping the text of every line it writes.
class RecordingInfoLayer : public TInfoLayer {
public:
    RecordingInfoLayer(TSituation* situation, TInfoLH* handler) : TInfoLayer(situation, handler) {}
    void DrawTextLine(const LString& text) override {
        if (throwOnLine) throw std::runtime_error("line");
        lines.emplace_back(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
        TInfoLayer::DrawTextLine(text);
    }
    std::vector<std::string> lines;
    bool throwOnLine = false;
};

// What a handler's CreateLayer answers.
using MadeLayer = decltype(std::declval<TInfoLH&>().CreateLayer(nullptr));

class RecordingInfoLH : public TInfoLH {
public:
    MadeLayer CreateLayer(TSituation* situation) override {
        return std::make_unique<RecordingInfoLayer>(situation, this);
    }
};

// Drawn after the overlay: notes for every frame whether it was interactive and whether the
// overlay wrote its corner block in it.
class FrameProbe : public scene_test::OptionedLayer {
public:
    FrameProbe(TSituation* situation, TLayerHandler* handler) : OptionedLayer(situation, handler) {}
    void Draw(TScene*, intptr_t, bool interactive) override {
        auto* info = dynamic_cast<TInfoLayer*>(GetSituation()->FindLayer(kInfoLayerKind));
        frames.push_back({interactive, info != nullptr && info->GetLineY() != info->GetStartY()});
    }
    struct Frame {
        bool interactive;
        bool blockWritten;
    };
    std::vector<Frame> frames;
};
using FrameProbeLH = scene_test::MadeLayerLH<FrameProbe, 61000>;

// A sky object at a given distance from the observer (metres; -1 unknown).
class DistantObject : public scene_test::TestSelection {
public:
    DistantObject(double metres) : TestSelection(7, "Probe"), mMetres(metres) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<DistantObject>(mMetres); }
    double GetDistanceFromObserver(TSituation*) const override { return mMetres; }

private:
    double mMetres;
};

class InfoWindow : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        savedPreferences = GetScenePreferences();
        GetScenePreferences().horizonHold = false;
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        handlers.list.AddHandler(std::make_unique<TNoPersonsLandLH>(), false);
        handlers.list.AddHandler(std::make_unique<RecordingInfoLH>(), false);
        auto probes = std::make_unique<FrameProbeLH>();
        probeHandler = probes.get();
        handlers.list.AddHandler(std::move(probes), false);
        situation = handlers.MakeSituation(kEquinox);
        situation->GetTime()->SetRunning(kStopped);
        SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(false);
        layer = dynamic_cast<RecordingInfoLayer*>(situation->FindLayer(kInfoLayerKind));
        ASSERT_NE(layer, nullptr);
        set = &layer->Options();
        set->ResetToDefaults();
        set->SetLabelColour(kMagenta);
        set->Set(TInfoOptions::kShowOnlyWhileMoving, false);
        set->Set(TInfoOptions::kShowCompass, false);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kWidth, kHeight), ViewRecord{}, situation.get(), -1.0,
                           true);
        scene->CompleteCreation();
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        scene->SetFieldOfView(60.0 * std::numbers::pi / 180.0, false);
        scene->GetProjector().SetGazeDirection(1, TCartesian(0.0, 1.0, 0.0), true);
    }
    void TearDown() override {
        delete scene;
        SceneWindowTest::TearDown();
        situation.reset();
        GetScenePreferences() = savedPreferences;
    }
    void Draw(bool interactive = false) {
        layer->lines.clear();
        scene->ForceFullRedraw();
        if (interactive) scene->DrawWithTemporaryFlag(kInteractiveDrawing);
        else scene->DrawNow();
    }
    // Label-coloured pixels in the box (pane coordinates).
    int CountIn(int left, int top, int right, int bottom, bool (*matches)(COLORREF)) {
        HDC dc = GetDC(host->Window());
        int count = 0;
        for (int v = top; v < bottom; ++v)
            for (int h = left; h < right; ++h) count += matches(GetPixel(dc, h, v)) ? 1 : 0;
        ReleaseDC(host->Window(), dc);
        return count;
    }
    int TopLeft() { return CountIn(0, 0, kWidth / 2, kHeight / 2, IsMagenta); }
    int BottomRight() { return CountIn(kWidth / 2, kHeight / 2, kWidth, kHeight, IsMagenta); }
    FontMetricsRecord Metrics() {
        layer->ApplyLabelFont(1.0);
        FontMetricsRecord metrics;
        TTavrinGDI::Get().GetFontMetrics(metrics);
        return metrics;
    }

    SolarSystemHandlers handlers;
    std::unique_ptr<TSituation> situation;
    RecordingInfoLayer* layer = nullptr;
    FrameProbeLH* probeHandler = nullptr;
    TInfoOptions* set = nullptr;
    TScene* scene = nullptr;
    TScenePreferences savedPreferences;
};

TEST_F(InfoWindow, TheBlockStandsInItsCorner) {
    set->Set(TInfoOptions::kShowFieldOfView, true);
    set->SetCorner(TInfoOptions::kTopLeft);
    Draw();
    EXPECT_GT(TopLeft(), 10);
    EXPECT_EQ(BottomRight(), 0);
    set->SetCorner(TInfoOptions::kBottomRight);
    Draw();
    EXPECT_EQ(TopLeft(), 0);
    EXPECT_GT(BottomRight(), 10);
    set->SetEnabled(false);
    Draw();
    EXPECT_EQ(TopLeft() + BottomRight(), 0);
}

TEST_F(InfoWindow, LineCursorOfTheCorners) {
    set->Set(TInfoOptions::kShowDirection, false);
    set->Set(TInfoOptions::kShowFieldOfView, true);
    set->Set(TInfoOptions::kShowUniversalTime, true);
    set->SetCorner(TInfoOptions::kBottomRight);
    Draw();
    QDRect r;
    scene->GetInsetFrame(r);
    const FontMetricsRecord m = Metrics();
    const int16_t height = layer->GetLineHeight();
    EXPECT_EQ(height, m.ascent + m.descent + m.leading);
    EXPECT_EQ(layer->GetStartY(), r.bottom - m.descent);
    EXPECT_EQ(layer->GetLineX(), r.right);
    // Three lines upward: time, field of view, the empty separator.
    EXPECT_EQ(layer->GetStartY() - layer->GetLineY(), 3 * height);
    set->SetCorner(TInfoOptions::kTopLeft);
    Draw();
    EXPECT_EQ(layer->GetStartY(), r.top + m.ascent);
    EXPECT_EQ(layer->GetLineX(), r.left);
    EXPECT_EQ(layer->GetLineY() - layer->GetStartY(), 3 * height);
}

// The arrows take 1.5 line heights, truncated toward zero from the position, then two more:
// a 9-pixel line advances 13 + 18 downward and 14 + 18 upward.
TEST_F(InfoWindow, DirectionArrowsAdvanceTheBlock) {
    set->Set(TInfoOptions::kShowDirection, false);
    set->Set(TInfoOptions::kShowDirectionArrows, true);
    bool sawOdd = false;
    for (int32_t size = 8; size <= 15; ++size) {
        set->GetTextStyle().size = size;
        for (const int16_t corner : {int16_t(TInfoOptions::kTopLeft), int16_t(TInfoOptions::kBottomRight)}) {
            set->SetCorner(corner);
            Draw();
            const int h = layer->GetLineHeight();
            sawOdd = sawOdd || h % 2 == 1;
            const int expected = corner == TInfoOptions::kTopLeft ? int(std::floor(1.5 * h)) + 2 * h
                                                                   : int(std::ceil(1.5 * h)) + 2 * h;
            EXPECT_EQ(std::abs(layer->GetLineY() - layer->GetStartY()), expected) << size << " " << corner;
        }
    }
    EXPECT_TRUE(sawOdd) << "no font size gave an odd line height";
}

TEST_F(InfoWindow, OnlyWhileMovingShowsInInteractiveFrames) {
    set->Set(TInfoOptions::kShowOnlyWhileMoving, true);
    set->Set(TInfoOptions::kShowFieldOfView, true);
    set->SetCorner(TInfoOptions::kTopLeft);
    set->Set(TInfoOptions::kShowNotes, true);
    set->SetNotes("NOTES NOTES");   // in the right half: drawn in every frame
    Draw(false);
    EXPECT_EQ(TopLeft(), 0);
    const int notesAtRest = CountIn(kWidth / 2, 0, kWidth, kHeight / 2, IsMagenta);
    EXPECT_GT(notesAtRest, 10);
    Draw(true);
    EXPECT_GT(TopLeft(), 10);
    EXPECT_GT(CountIn(kWidth / 2, 0, kWidth, kHeight / 2, IsMagenta), 10);
}

// Printed on a bitmap: the block starts below the picture and grows downward, and the
// measure equals the block and draws nothing.
TEST_F(InfoWindow, PrintedBlockAndItsMeasure) {
    set->Set(TInfoOptions::kShowDirection, false);
    set->Set(TInfoOptions::kShowFieldOfView, true);
    set->Set(TInfoOptions::kShowUniversalTime, true);
    set->SetCorner(TInfoOptions::kBottomLeft);
    const int paperHeight = kHeight + 120;
    scene_test::PaperBitmap paper(kWidth, paperHeight);
    int16_t measured = 0;
    int drawnByMeasure = 0;
    paper.DrawInto([&] {
        measured = layer->BeginTextBlock(scene);
        for (int v = 0; v < paperHeight; v += 2)
            for (int h = 0; h < kWidth; h += 2) drawnByMeasure += GetPixel(paper.DC(), h, v) != RGB(255, 255, 255) ? 1 : 0;
        scene->PrintContent(PanelSpec{});
    });
    EXPECT_EQ(drawnByMeasure, 0);
    EXPECT_EQ(measured, std::abs(layer->GetLineY() - layer->GetStartY()));
    EXPECT_EQ(measured, 3 * layer->GetLineHeight());
    QDRect r;
    scene->GetInsetFrame(r);
    EXPECT_EQ(layer->GetStartY(), r.bottom + Metrics().ascent + 15);
}

// A line that throws while the block is measured on paper leaves the paper's clipping and
// the port as they were, and the next measure works.
TEST_F(InfoWindow, AFailedMeasureLeavesThePaperUnclipped) {
    set->Set(TInfoOptions::kShowDirection, false);
    set->Set(TInfoOptions::kShowFieldOfView, true);
    scene_test::PaperBitmap paper(kWidth, kHeight);
    RECT box{};
    int before = 0, after = 0, levelBefore = 0, levelAfter = 0;
    int16_t measured = 0;
    paper.DrawInto([&] {
        before = GetClipBox(paper.DC(), &box);
        levelBefore = SaveDC(paper.DC());
        RestoreDC(paper.DC(), -1);
        layer->throwOnLine = true;
        EXPECT_THROW(layer->BeginTextBlock(scene), std::runtime_error);
        layer->throwOnLine = false;
        after = GetClipBox(paper.DC(), &box);
        levelAfter = SaveDC(paper.DC());
        RestoreDC(paper.DC(), -1);
        measured = layer->BeginTextBlock(scene);
    });
    EXPECT_NE(after, NULLREGION);
    EXPECT_EQ(after, before);
    EXPECT_EQ(box.right - box.left, kWidth);
    EXPECT_EQ(levelAfter, levelBefore) << "the saved state was put back";
    EXPECT_EQ(measured, 2 * layer->GetLineHeight()) << "the field of view and the separator";
}

// Looking at the zenith the needle runs straight up from the inset's centre to rho cos 20
// degrees above it.
TEST_F(InfoWindow, CompassNeedleAtTheZenith) {
    scene->GetProjector().SetGazeDirection(1, TCartesian(0.0, 0.0, 1.0), true);
    set->Set(TInfoOptions::kShowDirection, false);
    QDRect r;
    scene->GetInsetFrame(r);
    const int right = r.right - 20;
    const int ch = right - 60, cv = 95;
    const int tip = cv - int(std::lround(60.0 * std::cos(20.0 * std::numbers::pi / 180.0)));
    auto column = [&](int v) {
        HDC dc = GetDC(host->Window());
        const COLORREF c = GetPixel(dc, ch, v);
        ReleaseDC(host->Window(), dc);
        return c;
    };
    Draw();
    const COLORREF plainNear = column(tip + 3), plainFar = column(tip + 15);
    set->Set(TInfoOptions::kShowCompass, true);
    Draw();
    for (const auto& [v, plain] : {std::pair{tip + 3, plainNear}, std::pair{tip + 15, plainFar}}) {
        const COLORREF needle = column(v);
        EXPECT_NE(needle, plain) << v;
        EXPECT_GT(GetRValue(needle), GetBValue(needle)) << "the needle's orange at " << v;
    }
}

TEST_F(InfoWindow, RimIsBlackOnScreenAndGreyOnPaper) {
    set->SetEnabled(false);
    situation->GetOptions().whiteSky = true;
    scene->GetProjector().SetScale(60.0, false);   // the rim circle, 133 pixels, inside the corners
    Draw();
    HDC dc = GetDC(host->Window());
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, kWidth - 3, kHeight - 3), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, kWidth / 2, kHeight / 2), RGB(255, 255, 255));
    ReleaseDC(host->Window(), dc);
    situation->GetOptions().whiteSky = false;

    scene_test::PaperBitmap paper(kWidth, kHeight);
    paper.DrawInto([&] { scene->PrintContent(PanelSpec{}); });
    EXPECT_EQ(GetPixel(paper.DC(), 2, 2), RGB(230, 230, 230));
    EXPECT_EQ(GetPixel(paper.DC(), kWidth / 2, kHeight / 2), RGB(255, 255, 255));
}

WNDPROC gHostProc = nullptr;

// The pointer's path of a drag, walked one point per poll of the held button; a few polls
// later the release is queued, which ends the drag loop.
struct HeldDrag {
    std::vector<POINT> path;
    size_t next = 0;
    HWND releaseTo = nullptr;
    bool released = false;
};
HeldDrag gDrag;

bool DragButtonHeld(int key) {
    if (key != VK_LBUTTON || gDrag.path.empty()) return false;
    constexpr size_t kPollsAtTheEnd = 6;
    if (gDrag.next < gDrag.path.size() + kPollsAtTheEnd) {
        caelix_test::MovePointer(gDrag.path[std::min(gDrag.next, gDrag.path.size() - 1)]);
        ++gDrag.next;
    } else if (!gDrag.released) {
        POINT client = gDrag.path.back();
        ScreenToClient(gDrag.releaseTo, &client);
        PostMessageA(gDrag.releaseTo, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
        gDrag.released = true;
    }
    return true;
}

// The host window hands its mouse presses on as the framework's windows do.
LRESULT CALLBACK MouseProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) return LViewClassProc(window, message, wParam, lParam);
    return CallWindowProcA(gHostProc, window, message, wParam, lParam);
}

// A real drag of the view with the button held through the key-state seam: the corner block
// is written in the drag's interactive frames only, and the frame at rest leaves it out.
TEST_F(InfoWindow, OnlyWhileMovingDuringARealDrag) {
    set->Set(TInfoOptions::kShowOnlyWhileMoving, true);
    set->Set(TInfoOptions::kShowFieldOfView, true);
    set->SetCorner(TInfoOptions::kTopLeft);
    POINT savedCursor{};
    GetCursorPos(&savedCursor);
    SetWindowLongPtrA(host->Window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host.get()));
    gHostProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(host->Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MouseProc)));
    gDrag = HeldDrag{};
    SetKeyDownSource(&DragButtonHeld);
    const int32_t savedTool = GetCurrentSceneTool();
    SetCurrentSceneTool(kToolSelect);
    struct Restore {
        HWND window;
        POINT cursor;
        int32_t tool;
        ~Restore() {
            SetKeyDownSource(nullptr);
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gHostProc));
            SetCurrentSceneTool(tool);
            caelix_test::MovePointer(cursor);
        }
    } restore{host->Window(), savedCursor, savedTool};
    auto pump = [] {
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            MakeEventRecordFromMessage(message, gToolboxEventRecord);
            DispatchMessageA(&message);
        }
    };
    auto screen = [&](int h, int v) {
        POINT p{h, v};
        ClientToScreen(host->Window(), &p);
        return p;
    };
    FrameProbe* probe = probeHandler->last;
    ASSERT_NE(probe, nullptr);
    Draw();
    EXPECT_EQ(TopLeft(), 0) << "at rest";
    probe->frames.clear();
    const POINT from{200, 150}, to{240, 170};
    for (int i = 1; i <= 8; ++i)
        gDrag.path.push_back(screen(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8));
    gDrag.releaseTo = host->Window();
    caelix_test::MovePointer(screen(from.x, from.y));
    PostMessageA(host->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    pump();
    gDrag = HeldDrag{};
    pump();
    int interactive = 0;
    for (const FrameProbe::Frame& frame : probe->frames) {
        EXPECT_EQ(frame.blockWritten, frame.interactive);
        interactive += frame.interactive ? 1 : 0;
    }
    EXPECT_GT(interactive, 0) << "the drag redrew the view while it moved";
    Draw();
    EXPECT_EQ(TopLeft(), 0) << "at rest again";
    Draw(true);
    EXPECT_GT(TopLeft(), 10);
}

// At midnight at Greenwich on the equinox the sidereal time is near 12 h, so the equator's
// point at 18 h of right ascension stands near the horizon due east and the one at 6 h due
// west: the direction line names them with their azimuths, and the clock writes the Julian
// day first.
TEST_F(InfoWindow, BlockLinesNameTheDirectionAndTheDay) {
    set->SetCorner(TInfoOptions::kTopLeft);
    set->Set(TInfoOptions::kShowJulianDay, true);
    situation->GetTime()->SetJulianDay(2451545.0, false);
    situation->GetTime()->SetRunning(kStopped);
    Draw();
    ASSERT_EQ(layer->lines.size(), 3u);
    EXPECT_NE(layer->lines[0].find("2451545.00000"), std::string::npos) << layer->lines[0];
    EXPECT_EQ(layer->lines[2], "") << "the separator after the block";
    situation->GetTime()->SetJulianDayTT(kEquinox, false);
    set->Set(TInfoOptions::kShowJulianDay, false);
    for (const auto& [hours, text] : {std::pair{18.0, "Looking east (90"}, std::pair{6.0, "Looking west (270"}}) {
        const double ra = hours * 15.0 * std::numbers::pi / 180.0;
        scene->GetProjector().SetGazeDirection(kFrameJ2000, TCartesian(std::cos(ra), std::sin(ra), 0.0), true);
        Draw();
        ASSERT_EQ(layer->lines.size(), 2u) << text;
        EXPECT_EQ(layer->lines[0].rfind(text, 0), 0u) << layer->lines[0];
    }
}

// The centred lines at the top: the Sun's distance whole below the inset frame's top (its
// letters' tops there), and one line lower the selected object's distance, left out when that is unknown.
TEST_F(InfoWindow, SelectionDistanceLineOnlyForAKnownDistance) {
    set->Set(TInfoOptions::kShowDirection, false);
    set->Set(TInfoOptions::kShowDistances, true);
    set->SetCorner(TInfoOptions::kBottomLeft);
    QDRect r;
    scene->GetInsetFrame(r);
    auto band = [&](int line) {
        const FontMetricsRecord m = Metrics();
        const int h = m.ascent + m.descent + m.leading;
        const int baseline = r.top + m.ascent + line * h;
        // Above the baseline only, clear of the descenders of the line above.
        return CountIn(0, std::max(0, baseline - m.ascent + 2), kWidth, baseline, IsMagenta);
    };
    struct Case {
        double metres;
        bool drawn;
    };
    for (const Case c : {Case{3.844e8, true}, Case{-1.0, false}, Case{std::nan(""), false},
                         Case{INFINITY, false}}) {
        situation->GetSelectionList().DeleteAll();
        situation->GetSelectionList().Append(std::make_unique<DistantObject>(c.metres));
        Draw();
        EXPECT_GT(band(0), 10) << "the Sun's distance, " << c.metres;
        // The first line stands whole below the inset's top (its baseline there cut its letters).
        EXPECT_EQ(CountIn(0, 0, kWidth, r.top, IsMagenta), 0) << c.metres;
        if (c.drawn) EXPECT_GT(band(1), 10) << c.metres;
        else EXPECT_EQ(band(1), 0) << c.metres;
    }
    situation->GetSelectionList().DeleteAll();
}

// ---- the rim layer's time ----

uint64_t gMicroseconds = 0;

class Statistics : public TFrameStatistics {
public:
    void AddFrameRate(double) override {}
    void AddTextLine(const char* text) override { lines.push_back(text); }
    void AddValueLine(const char* title, double, bool) override { lines.push_back(title); }
    void AddValueText(const char* title, const char* value, bool, const TRGBColor&) override {
        lines.push_back(std::string(title) + value);
    }
    std::vector<std::string> lines;
};

// Every reading of the counter moves it on by 3.6 ms, so the draw takes exactly that.
uint64_t SteppingMicroseconds() { return gMicroseconds += 3600; }

TEST_F(InfoWindow, RimLayerReportsItsTimeRounded) {
    auto* rim = dynamic_cast<TNoPersonsLandLayer*>(situation->FindLayer(kNoPersonsLandLayerKind));
    ASSERT_NE(rim, nullptr);
    EXPECT_TRUE(rim->IsShown());
    SetMicrosecondSource(SteppingMicroseconds);
    rim->Draw(scene, 0, false);
    SetMicrosecondSource(nullptr);
    EXPECT_DOUBLE_EQ(rim->GetDrawTime(), 3.6);
    rim->DebugReportStatistics();   // no window: nothing, and no failure
    Statistics window;
    std::optional<TScopedField<TSceneServices, TFrameStatistics*>> shown;
    shown.emplace(SceneServices, InstallSceneServices, &TSceneServices::frameStatistics, &window);
    rim->DebugReportStatistics();
    shown.reset();
    ASSERT_EQ(window.lines.size(), 2u);
    EXPECT_EQ(window.lines[0], "Outside the Sky");
    EXPECT_EQ(window.lines[1], "Total ->4");
}

// ---- the options dialog ----

class InfoOptionsDialog : public scene_test::OptionsDialogTest {
protected:
    void AddHandlers() override {
        handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars", 0, 0), false);
        handlers.AddHandler(std::make_unique<TInfoLH>(), false);
    }
    void SetUp() override {
        OptionsDialogTest::SetUp();
        if (HasFatalFailure()) return;
        set = &static_cast<TInfoLayer*>(situation->FindLayer(kInfoLayerKind))->Options();
        set->ResetToDefaults();
    }
    TOptionsDialog* Run() {
        set->RunDialog(situation.get(), set->GetDialogId());
        return OpenDialog();
    }
    static std::string FieldText(LEditText* field) {
        char text[256];
        int32_t length = 0;
        field->GetText(text, int32_t(sizeof text), length);
        return std::string(text, size_t(length));
    }
    std::string Notes() const { return set->GetNotes() != nullptr ? *set->GetNotes() : "<none>"; }

    TInfoOptions* set = nullptr;
};

TEST_F(InfoOptionsDialog, ThePanesShowTheSet) {
    set->SetCorner(TInfoOptions::kBottomLeft);
    set->Set(TInfoOptions::kShowJulianDay, true);
    set->Set(TInfoOptions::kShowDirection, false);
    set->SetNotes("Orion");
    TOptionsDialog* dialog = Run();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Value(dialog, 20900), 1) << "the overlay's switch";
    EXPECT_EQ(Value(dialog, 20920), 1) << "only while moving";
    EXPECT_EQ(Value(dialog, 20927), 1) << "Julian day";
    EXPECT_EQ(Value(dialog, 20932), 0) << "direction";
    EXPECT_EQ(Value(dialog, 20922), 1) << "compass";
    for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(Value(dialog, PaneIDT(20935 + corner)), corner == 2 ? 1 : 0);
    EXPECT_EQ(Value(dialog, 20939), 0);
    auto* field = dynamic_cast<LEditText*>(dialog->FindPaneWithId(20940));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(FieldText(field), "Orion");
    EXPECT_FALSE(field->IsEnabled()) << "the notes are not shown";
}

// The overlay's own options grey while the overlay is off, keeping their values, and come back
// with it; the notes field also waits for its box. They stayed enabled with the overlay off.
TEST_F(InfoOptionsDialog, TheOverlaysOwnOptionsGreyWhileItIsOff) {
    constexpr PaneIDT own[] = {20920, 20921, 20925, 20926, 20932, 20934, 20935, 20939};
    auto enabled = [](TOptionsDialog* dialog, PaneIDT id) {
        LPane* pane = dialog->FindPaneWithId(id);
        return pane != nullptr && pane->IsEnabled();
    };
    set->SetEnabled(false);
    TOptionsDialog* dialog = Run();
    ASSERT_NE(dialog, nullptr);
    for (PaneIDT id : own) EXPECT_FALSE(enabled(dialog, id)) << id << " opened with the overlay off";
    EXPECT_TRUE(enabled(dialog, 20900));

    Control(dialog, 20900)->SetNumericValue(1);
    EXPECT_TRUE(set->IsEnabled());
    for (PaneIDT id : own) EXPECT_TRUE(enabled(dialog, id)) << id << " with the overlay on";
    EXPECT_FALSE(enabled(dialog, 20940)) << "the notes are off";
    Control(dialog, 20939)->SetNumericValue(1);
    EXPECT_TRUE(enabled(dialog, 20940));

    const int32_t distances = Value(dialog, 20926);
    Control(dialog, 20900)->SetNumericValue(0);
    EXPECT_FALSE(set->IsEnabled());
    for (PaneIDT id : own) EXPECT_FALSE(enabled(dialog, id)) << id << " with the overlay off";
    EXPECT_FALSE(enabled(dialog, 20940));
    EXPECT_EQ(Value(dialog, 20926), distances);
    EXPECT_EQ(Value(dialog, 20939), 1);
}

TEST_F(InfoOptionsDialog, ControlsChangeTheSetAndCancelPutsItBack) {
    set->SetCorner(TInfoOptions::kBottomLeft);
    set->SetNotes("Orion");
    TOptionsDialog* dialog = Run();
    ASSERT_NE(dialog, nullptr);
    Control(dialog, 20921)->SetNumericValue(1);
    Control(dialog, 20938)->SetNumericValue(1);
    Control(dialog, 20922)->SetNumericValue(0);
    EXPECT_TRUE(set->Get(TInfoOptions::kShowLocation));
    EXPECT_EQ(set->GetCorner(), TInfoOptions::kBottomRight);
    EXPECT_FALSE(set->Get(TInfoOptions::kShowCompass));
    EXPECT_TRUE(set->IsEnabled()) << "the compass box leaves the overlay on";
    Control(dialog, 20939)->SetNumericValue(1);
    EXPECT_TRUE(set->Get(TInfoOptions::kShowNotes));
    auto* field = dynamic_cast<LEditText*>(dialog->FindPaneWithId(20940));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsEnabled());
    const std::string typed = "Betelgeuse\r\nRigel";
    field->SetText(typed.data(), int32_t(typed.size()));
    field->AnnounceTextChange();
    EXPECT_EQ(Notes(), typed);
    Control(dialog, 20900)->SetNumericValue(0);
    EXPECT_FALSE(set->IsEnabled());
    dialog->HandleDialogMessage(msg_Cancel);
    EXPECT_FALSE(set->Get(TInfoOptions::kShowLocation));
    EXPECT_EQ(set->GetCorner(), TInfoOptions::kBottomLeft);
    EXPECT_TRUE(set->Get(TInfoOptions::kShowCompass));
    EXPECT_FALSE(set->Get(TInfoOptions::kShowNotes));
    EXPECT_EQ(Notes(), "Orion");
    EXPECT_TRUE(set->IsEnabled());
}

}  // namespace
