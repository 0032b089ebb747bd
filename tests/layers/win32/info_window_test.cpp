// The information overlay and the outside-rim layer in a real sky window at midnight at
// Greenwich on the 2024 March equinox, through GDI: the corner block found by its colour,
// the line cursor, the only-while-moving switch in interactive and ordinary frames, the
// printed block and its measure, the compass needle, the rim black (grey on paper) and the
// rim layer's time in the statistics window.
#include <windows.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "layers/background/background_layer.h"
#include "layers/info/info_layer.h"
#include "layers/rim/rim_layer.h"
#include "render/port/font_face.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "toolbox/clock.h"

namespace {

using namespace planet_layer_test;

constexpr int kWidth = 320, kHeight = 240;
constexpr double kEquinox = 2460389.5;
constexpr TRGBColor kMagenta{0xFFFF, 0, 0xFFFF};

bool IsMagenta(COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) < 100 && GetBValue(c) > 150; }

class InfoWindow : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        savedPreferences = GetScenePreferences();
        GetScenePreferences().horizonHold = false;
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        handlers.list.AddHandler(std::make_unique<TNoPersonsLandLH>(), false);
        handlers.list.AddHandler(std::make_unique<TInfoLH>(), false);
        situation = handlers.MakeSituation(kEquinox);
        SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(false);
        layer = dynamic_cast<TInfoLayer*>(situation->FindLayer(kInfoLayerKind));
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
    TInfoLayer* layer = nullptr;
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
    SetFrameStatistics(&window);
    rim->DebugReportStatistics();
    SetFrameStatistics(nullptr);
    ASSERT_EQ(window.lines.size(), 2u);
    EXPECT_EQ(window.lines[0], "Outside the Sky");
    EXPECT_EQ(window.lines[1], "Total ->4");
}

}  // namespace
