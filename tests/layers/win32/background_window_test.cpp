// The sky background in a real sky window at a fixed place (the equator at Greenwich, the
// 2024 March equinox): noon, dusk and midnight, each light-pollution preset, white sky and
// printing, through GDI (pixels read from the window) and OpenGL (read back at the end of
// the frame). Pixels are checked at a few rows against the band colour of their height.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "framework/app/application.h"
#include "framework/menus/menu_bar.h"
#include "foundation/messaging/command_status.h"
#include "layers/background/background_layer.h"
#include "layers/rim/rim_layer.h"
#include "render/opengl/opengl_drawer.h"
#include "render/pixels/pixel_formats.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"

namespace {

using namespace planet_layer_test;

constexpr int kSide = 240;
constexpr double kEquinox = 2460389.5;   // 2024 March 20, 0h TT


struct Rgb {
    int r, g, b;
};

Rgb EightBit(const TRGBColor& c) { return Rgb{c.Red() >> 8, c.Green() >> 8, c.Blue() >> 8}; }
Rgb EightBit(const TFloatColour& c) {
    return Rgb{int(std::lround(c.red * 255)), int(std::lround(c.green * 255)), int(std::lround(c.blue * 255))};
}

class BackgroundWindow : public scene_test::SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        savedPreferences = GetScenePreferences();
        GetScenePreferences().horizonHold = false;
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        handlers.list.AddHandler(std::make_unique<TNoPersonsLandLH>(), false);
        auto probe = std::make_unique<scene_test::ReadBackProbeLH>(VRect(0, kSide / 2, kSide, kSide / 2 + 1));
        probeHandler = probe.get();
        handlers.list.AddHandler(std::move(probe), false);
        situation = handlers.MakeSituation(kEquinox);
        // The bodies stay out of the picture: only the sky is looked at.
        SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(false);
        background = dynamic_cast<TBackgroundLayer*>(situation->FindLayer(kBackgroundLayerKind));
        ASSERT_NE(background, nullptr);
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
        scene->SetFieldOfView(60.0 * std::numbers::pi / 180.0, false);
        scene->GetProjector().SetGazeDirection(1, TCartesian(0.0, 1.0, 0.0), true);   // the horizon, level
    }
    void TearDown() override {
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SceneWindowTest::TearDown();
        situation.reset();
        GetScenePreferences() = savedPreferences;
    }
    // The first minute of the day at which the Sun's altitude (degrees) is nearest the wish.
    void SunAt(double altitude) {
        double best = 1e9, bestDay = kEquinox;
        for (int minute = 0; minute < 24 * 60; minute += 2) {
            const double day = kEquinox + minute / 1440.0;
            situation->GetTime()->SetJulianDayTT(day, false);
            double height = 0.0;
            SolarSystemHandlers::DirectionOf(*situation, kSun, &height);
            const double off = std::fabs(std::asin(height) * 180.0 / std::numbers::pi - altitude);
            if (off < best) best = off, bestDay = day;
        }
        situation->GetTime()->SetJulianDayTT(bestDay, false);
        ASSERT_LT(best, 1.0);
    }
    // The colour of the row in the middle column, as the window or the OpenGL frame shows it.
    Rgb Row(int v) {
        if (GetParam()) {
            const std::vector<uint32_t>& column = probeHandler->last->pixels;
            if (size_t(v) >= column.size()) return Rgb{-1, -1, -1};
            const uint32_t p = column[size_t(v)];
            return Rgb{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
        }
        const COLORREF c = PixelAt(kSide / 2, v);
        return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)};
    }
    // What the row should show: the band colour of its height, the location's colours raised
    // to the light pollution (the software band steps its height evenly down the view).
    Rgb Expected(int v) {
        TRGBColor sky, horizon;
        int16_t magnitude = 0;
        situation->GetLocation()->GetSkyColours(sky, horizon, magnitude);
        const TBackgroundOptions& set = background->Options();
        if (set.IsStrongPollution() || set.IsMildPollution()) {
            const TRGBColor p = set.IsStrongPollution() ? set.GetStrongColour() : set.GetMildColour();
            sky = TRGBColor(std::max(sky.Red(), p.Red()), std::max(sky.Green(), p.Green()), std::max(sky.Blue(), p.Blue()));
        }
        const TDaylightBand band(sky, horizon);
        TCartesian at, top, bottom;
        TProjector& projector = scene->GetProjector();
        EXPECT_TRUE(projector.UnprojectToFrame(1, FPoint{float(v), float(kSide / 2)}, at));
        if (GetParam()) return EightBit(band.ColourGL(std::asin(at.z)));
        projector.UnprojectToFrame(1, FPoint{0.0f, float(kSide / 2)}, top);
        projector.UnprojectToFrame(1, FPoint{float(kSide), float(kSide / 2)}, bottom);
        const double z = bottom.z + (kSide - v) * (top.z - bottom.z) / kSide;
        return EightBit(band.Colour(z));
    }
    void ExpectRow(int v, const Rgb& want, int tolerance = 2) {
        const Rgb got = Row(v);
        EXPECT_NEAR(got.r, want.r, tolerance) << "row " << v;
        EXPECT_NEAR(got.g, want.g, tolerance) << "row " << v;
        EXPECT_NEAR(got.b, want.b, tolerance) << "row " << v;
    }
    // The top row, the view's horizon row (the OpenGL band's own vertex) and one between.
    void ExpectBandRows() {
        FPoint horizon;
        ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(1, TCartesian(0.0, 1.0, 0.0), horizon));
        const int h = int(horizon.v);
        for (int v : {0, h}) ExpectRow(v, Expected(v));
        if (!GetParam()) ExpectRow(h - 20, Expected(h - 20));   // the gradient between is OpenGL's own
    }

    SolarSystemHandlers handlers;
    scene_test::ReadBackProbeLH* probeHandler = nullptr;
    std::unique_ptr<TSituation> situation;
    TBackgroundLayer* background = nullptr;
    TScene* scene = nullptr;
    TScenePreferences savedPreferences;
    gl_test::TestGLServices services;
};

TEST_P(BackgroundWindow, NoonDuskAndMidnight) {
    for (double altitude : {60.0, -6.0, -40.0}) {
        SunAt(altitude);
        if (HasFatalFailure()) return;
        scene->DrawNow();
        ASSERT_TRUE(background->IsDaylightDrawn()) << altitude;
        SCOPED_TRACE(altitude);
        ExpectBandRows();
    }
    // Noon is blue above the band; midnight black above it.
    SunAt(60.0);
    scene->DrawNow();
    const Rgb noon = Row(0);
    EXPECT_GT(noon.b, 150);
    EXPECT_GT(noon.b, noon.r);
    SunAt(-40.0);
    scene->DrawNow();
    const Rgb midnight = Row(0);
    // Through OpenGL the band reaches 40 degrees up, so the top row keeps a trace of its glow.
    EXPECT_LE(midnight.r + midnight.g + midnight.b, GetParam() ? 6 : 0);
    EXPECT_EQ(background->GetSkyMagnitude(), kNoSkyLimit);
}

// The sky turns black a little below a solar altitude of -17 degrees and reaches its full
// daylight blue a little below +10: checked just beyond each side, with the top row (above
// the software band) showing the plain sky.
TEST_P(BackgroundWindow, NightAndFullDayBeginAtTheirSolarAltitudes) {
    const TRGBColor fullDay(0x9999, 0xCCCC, 0xFFFF);
    struct Case {
        double altitude;
        bool night, fullDay;
    };
    for (const Case c : {Case{-18.5, true, false}, Case{-15.5, false, false}, Case{8.5, false, false},
                         Case{11.0, false, true}}) {
        SunAt(c.altitude);
        if (HasFatalFailure()) return;
        scene->DrawNow();
        SCOPED_TRACE(c.altitude);
        const TRGBColor sky = background->GetSkyColourOfFrame();
        EXPECT_EQ(sky == TRGBColor(0, 0, 0), c.night);
        EXPECT_EQ(sky == fullDay, c.fullDay);
        if (!GetParam()) ExpectRow(0, EightBit(sky), 1);
    }
}

TEST_P(BackgroundWindow, LightPollutionPresetsAtMidnight) {
    SunAt(-40.0);
    if (HasFatalFailure()) return;
    for (int32_t preset : {cmd_MildLightPollution, cmd_StrongLightPollution}) {
        background->Options().SetPollutionCommand(preset);
        scene->DrawNow();
        SCOPED_TRACE(preset);
        ExpectBandRows();
        EXPECT_LT(background->GetSkyMagnitude(), preset == cmd_StrongLightPollution ? 400 : 600);
    }
    // Without the daylight the preset's colour is the plain sky: through GDI as it is,
    // through OpenGL added in proportion to its own brightness.
    background->Options().SetDaylight(false);
    scene->DrawNow();
    EXPECT_FALSE(background->IsDaylightDrawn());
    const TRGBColor strong = TBackgroundOptions::kStrongColour;
    if (GetParam()) {
        TFloatColour c(strong.Red() / 65535.0f, strong.Green() / 65535.0f, strong.Blue() / 65535.0f);
        const float alpha = (c.red + c.green + c.blue) / 3.0f;
        ExpectRow(kSide / 2, EightBit(TFloatColour(c.red * alpha, c.green * alpha, c.blue * alpha)), 1);
    } else {
        for (int v : {0, kSide / 2, kSide - 1}) ExpectRow(v, EightBit(strong), 1);
    }
}

TEST_P(BackgroundWindow, WhiteSkyAndPaperAreWhite) {
    SunAt(60.0);
    if (HasFatalFailure()) return;
    situation->GetOptions().whiteSky = true;
    scene->DrawNow();
    for (int v : {0, kSide / 2, kSide - 1}) ExpectRow(v, Rgb{255, 255, 255}, 0);
    EXPECT_EQ(background->GetSkyMagnitude(), kNoSkyLimit);
    situation->GetOptions().whiteSky = false;
    if (GetParam()) return;   // printing draws through GDI alone
    // Printed into a bitmap: no sky is painted on the white paper, and the colour behind
    // any point is white.
    scene_test::PaperBitmap paper(kSide, kSide);
    paper.DrawInto([&] { scene->PrintContent(PanelSpec{}); });
    for (int v : {1, kSide / 2, kSide - 2}) EXPECT_EQ(GetPixel(paper.DC(), kSide / 2, v), RGB(255, 255, 255)) << v;
    TRGBColor colour;
    background->GetSkyColour(scene, colour, FPoint{10.0f, 10.0f});
    EXPECT_EQ(colour, TRGBColor(0xFFFF, 0xFFFF, 0xFFFF));
}

// The software band written into a 16-bit offscreen surface (held by the scene for the
// frame): the rows still follow the band colour, within the steps of 5 and 6 bits.
TEST_P(BackgroundWindow, DaylightRowsAtSixteenBits) {
    if (GetParam()) return;   // the pixel depth is the software surface's
    SunAt(-6.0);
    if (HasFatalFailure()) return;
    QDRect frame;
    scene->GetFrameRectLocal(frame);
    ASSERT_TRUE(scene->HoldOffscreenBuffer(frame, QDPoint{}));
    TScreenEnvironment* surface = scene->GetOffscreenSurface();
    ASSERT_TRUE(surface->Allocate(2, frame, QDPoint{}, kPixelFormatL565));
    ASSERT_EQ(surface->GetBitsPerPixel(), 16);
    scene->DrawNow();
    EXPECT_TRUE(background->IsDaylightDrawn());
    FPoint horizon;
    ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(1, TCartesian(0.0, 1.0, 0.0), horizon));
    const int h = int(horizon.v);
    for (int v : {0, h - 20, h}) ExpectRow(v, Expected(v), 9);
    scene->ReleaseOffscreenBuffer(frame, QDPoint{});
}

// Zoomed out until the sky circle lies inside the pane: beyond it the rim layer paints the
// pane black over the daylight sky, inside it the sky stays.
TEST_P(BackgroundWindow, BeyondTheSkyCircleIsBlack) {
    SunAt(60.0);
    if (HasFatalFailure()) return;
    TProjector& projector = scene->GetProjector();
    projector.SetScale(30.0, false);
    scene->DrawNow();
    const FPoint centre = projector.GetCentre();
    const double radius = projector.GetRimRadius();
    ASSERT_GT(centre.v - radius, 8.0);
    ASSERT_LT(centre.v + radius, kSide - 8.0);
    for (int v : {2, kSide - 3, int(centre.v - radius) - 3}) ExpectRow(v, Rgb{0, 0, 0}, 0);
    const Rgb inside = Row(int(centre.v - radius) + 4);
    EXPECT_GT(inside.b, 100);
    EXPECT_GT(Row(int(centre.v)).b, 100);
}

// A mountain top has its blue daylight sky, as the ground has; high above the air it is gone.
TEST_P(BackgroundWindow, DaylightOnAMountain) {
    SunAt(60.0);
    if (HasFatalFailure()) return;
    for (double metres : {3000.0, 300.0}) {
        situation->GetLocation()->SetRange(metres);
        scene->DrawNow();
        SCOPED_TRACE(metres);
        ASSERT_DOUBLE_EQ(situation->GetLocation()->GetSurfaceElevation(), metres);
        EXPECT_TRUE(background->IsDaylightDrawn());
        const Rgb top = Row(0);
        EXPECT_GT(top.b, 150);
        EXPECT_GT(top.b, top.r);
    }
    situation->GetLocation()->SetRange(100000.0);
    scene->DrawNow();
    EXPECT_FALSE(background->IsDaylightDrawn());
}

// With the bodies drawn the Earth below is a globe seen from above once the place is high
// enough; the sky over it stays the colour model's at every height it gives daylight.
TEST_P(BackgroundWindow, DaylightAtHeightOverTheGlobeBelow) {
    SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(true);
    SunAt(60.0);
    if (HasFatalFailure()) return;
    for (double metres : {300.0, 1500.0, 8000.0, 30000.0}) {
        situation->GetLocation()->SetRange(metres);
        scene->DrawNow();
        SCOPED_TRACE(metres);
        EXPECT_TRUE(background->IsDaylightDrawn());
        TRGBColor sky, horizon;
        int16_t magnitude = 0;
        situation->GetLocation()->GetSkyColours(sky, horizon, magnitude);
        const Rgb top = Row(0), want = EightBit(sky);
        EXPECT_GT(want.b, 40);
        EXPECT_NEAR(top.b, want.b, 24);
        EXPECT_NEAR(top.r, want.r, 24);
    }
    situation->GetLocation()->SetRange(100000.0);
    scene->DrawNow();
    EXPECT_FALSE(background->IsDaylightDrawn());
    EXPECT_LT(Row(0).b, 40);
}

INSTANTIATE_TEST_SUITE_P(Paths, BackgroundWindow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace
