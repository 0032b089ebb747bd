// The coordinate guides in a real sky window at J2000.0, through GDI and OpenGL: the pole
// crosses of the equatorial, ecliptic and galactic frames stand where the published
// positions of those poles project, and the equatorial grid draws its lines.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "foundation/values/value_list.h"
#include "layers/background/background_layer.h"
#include "layers/guides/guides_layer.h"
#include "layers/layer_string_lists.h"
#include "location/planet_location.h"
#include "render/opengl/opengl_drawer.h"
#include "foundation/time/flowing_time.h"
#include "scene/labels/label_port.h"
#include "scene/labels/real_estate.h"
#include "scene/pane/scene.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"

namespace {

using namespace planet_layer_test;

constexpr int kSide = 240;
constexpr double kJ2000 = 2451545.0;
constexpr double kLatitude = 45.0;
// Greenwich sidereal time at the instant (dynamical time J2000.0, 63.8 s after UT).
constexpr double kSiderealDegrees = 280.46061837 - 360.98564736629 * 63.8 / 86400;


TCartesian Equatorial(double raDegrees, double decDegrees) {
    const double a = raDegrees * std::numbers::pi / 180, d = decDegrees * std::numbers::pi / 180;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

class GuidesWindow : public scene_test::SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        for (const TGuideFamily* f :
             {&kHorizonGuides, &kEquatorialGuides, &kGalacticGuides, &kSupergalacticGuides, &kEclipticGuides})
            handlers.list.AddHandler(std::make_unique<TGuidesLH>(*f), false);
        auto probe = std::make_unique<scene_test::ReadBackProbeLH>(VRect(0, 0, kSide, kSide));
        probeHandler = probe.get();
        handlers.list.AddHandler(std::move(probe), false);
        situation = handlers.MakeSituation(kJ2000);
        situation->GetTime()->SetRunning(kStopped);
        if (auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation())) {
            place->SetLatitude(kLatitude * std::numbers::pi / 180, false);
            place->SetLongitude(0.0, false, false);
        }
        SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(false);
        dynamic_cast<TBackgroundLayer*>(situation->FindLayer(kBackgroundLayerKind))->Options().SetDaylight(false);
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
        scene->SetFieldOfView(100.0 * std::numbers::pi / 180.0, false);
        scene->GetProjector().SetGazeDirection(4, Equatorial(230, 60), true);
    }
    void TearDown() override {
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SceneWindowTest::TearDown();
        situation.reset();
    }
    TGuideOptionsBase& Set(const TGuideFamily& family) {
        return static_cast<TGuidesLayerBase*>(situation->FindLayer(family.kind))->GuideOptions();
    }
    uint32_t Pixel(int h, int v) {
        if (GetParam()) {
            const std::vector<uint32_t>& p = probeHandler->last->pixels;
            const size_t i = size_t(v) * kSide + size_t(h);
            return i < p.size() ? p[i] : 0;
        }
        const COLORREF c = PixelAt(h, v);
        return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    }
    static bool IsRed(uint32_t p) { return (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 60 && (p & 0xFF) < 60; }
    // Red pixels on both arms of a cross centred within a pixel of the point.
    void ExpectCrossAt(const TCartesian& j2000, const char* what) {
        FPoint at;
        ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(4, j2000, at)) << what;
        const int h = int(std::lround(at.h)), v = int(std::lround(at.v));
        ASSERT_TRUE(h > 6 && h < kSide - 6 && v > 6 && v < kSide - 6) << what << " at " << h << "," << v;
        auto redNear = [&](int dh, int dv) {
            for (int y = v + dv - 1; y <= v + dv + 1; ++y)
                for (int x = h + dh - 1; x <= h + dh + 1; ++x)
                    if (IsRed(Pixel(x, y))) return true;
            return false;
        };
        EXPECT_TRUE(redNear(-3, 0)) << what;
        EXPECT_TRUE(redNear(0, -3)) << what;
        EXPECT_FALSE(redNear(-8, -8)) << what;
    }

    SolarSystemHandlers handlers;
    scene_test::ReadBackProbeLH* probeHandler = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    gl_test::TestGLServices services;
};

TEST_P(GuidesWindow, PoleCrossesStandAtThePublishedPoles) {
    for (const TGuideFamily* f : {&kEquatorialGuides, &kGalacticGuides, &kEclipticGuides}) Set(*f).SetToggle(3, true);
    scene->DrawNow();
    ExpectCrossAt(Equatorial(0, 90), "north celestial pole");
    ExpectCrossAt(Equatorial(192.8595, 27.1283), "north galactic pole");
    ExpectCrossAt(Equatorial(270, 66.5607), "north ecliptic pole");
}

TEST_P(GuidesWindow, TheGridDrawsItsLinesAndSwitchesOffWithTheMenuCommand) {
    TGuideOptionsBase& set = Set(kEquatorialGuides);
    TRGBColor grid{0, 0xFFFF, 0};
    TValueList list(nullptr);
    LStr255 key;
    list.SetRGBColor(set.MakeKey(kGuideOptionKeysListID, 6, key), grid, false);
    set.ReadFromValueList(list);
    auto greenPixels = [&] {
        int count = 0;
        for (int v = 0; v < kSide; ++v)
            for (int h = 0; h < kSide; ++h) {
                const uint32_t p = Pixel(h, v);
                count += (p >> 8 & 0xFF) > 200 && (p >> 16 & 0xFF) < 60 ? 1 : 0;
            }
        return count;
    };
    ASSERT_TRUE(situation->GetOptionsList().HandleCommand(situation.get(), 5032));
    scene->DrawNow();
    EXPECT_GT(greenPixels(), 2 * kSide);
    EXPECT_FALSE(situation->GetOptionsList().HandleCommand(situation.get(), cmd_AllGridsOff));
    scene->DrawNow();
    EXPECT_EQ(greenPixels(), 0);
}

// Labels along the lines take other pixels than upright ones, on either path.
TEST_P(GuidesWindow, GridLabelsTurnAlongTheLinesWhenAsked) {
    struct PreferenceGuard {
        ~PreferenceGuard() { GetLabelPreferences().gridLabelsAlongLines = false; }
    } guard;
    TGuideOptionsBase& set = Set(kEquatorialGuides);
    set.SetLabelsShown(true);
    set.SetLabelColour(TRGBColor(0xFFFF, 0, 0xFFFF));
    ASSERT_TRUE(situation->GetOptionsList().HandleCommand(situation.get(), 5032));
    auto labelPixels = [&] {
        std::vector<bool> lit(size_t(kSide) * kSide);
        for (int v = 0; v < kSide; ++v)
            for (int h = 0; h < kSide; ++h) {
                const uint32_t p = Pixel(h, v);
                lit[size_t(v) * kSide + size_t(h)] = (p >> 16 & 0xFF) > 150 && (p & 0xFF) > 150 && (p >> 8 & 0xFF) < 100;
            }
        return lit;
    };
    scene->DrawNow();
    const std::vector<bool> upright = labelPixels();
    GetLabelPreferences().gridLabelsAlongLines = true;
    scene->ForceFullRedraw();   // the labels are collected anew
    scene->DrawNow();
    const std::vector<bool> turned = labelPixels();
    const auto count = [](const std::vector<bool>& lit) { return std::count(lit.begin(), lit.end(), true); };
    ASSERT_GT(count(upright), 30);
    EXPECT_GT(count(turned), 30);
    int moved = 0;
    for (size_t i = 0; i < turned.size(); ++i) moved += turned[i] && !upright[i];
    EXPECT_GT(moved, count(turned) / 2);
}

// The figures of the other frames: the first equinox at the origin of right ascension, the
// supergalactic north pole, and the zenith at the observer's latitude and sidereal time.
TEST_P(GuidesWindow, EquinoxSupergalacticPoleAndZenithStandWhereTheFiguresPutThem) {
    struct Case {
        const TGuideFamily* family;
        int32_t toggle;
        double ra, dec;
        const char* what;
    } cases[] = {{&kEclipticGuides, 5, 0, 0, "first equinox"},
                 {&kSupergalacticGuides, 3, 283.754, 15.709, "supergalactic north pole"},
                 {&kHorizonGuides, 3, kSiderealDegrees, kLatitude, "zenith"}};
    for (const Case& c : cases) {
        scene->GetProjector().SetGazeDirection(4, Equatorial(c.ra + 10, c.dec - 10), true);
        Set(*c.family).SetToggle(c.toggle, true);
        scene->DrawNow();
        ExpectCrossAt(Equatorial(c.ra, c.dec), c.what);
        Set(*c.family).SetToggle(c.toggle, false);
    }
}

// Longitude labels keep off the right and bottom edges, latitude labels off the left and
// top ones: the boxes the labels claimed tell the edge each one stands at.
TEST_P(GuidesWindow, GridLabelBoxesStandOnlyOnTheirEdges) {
    TGuideOptionsBase& set = Set(kEquatorialGuides);
    set.SetLabelsShown(true);
    set.SetToggle(2, true);
    scene->GetProjector().SetGazeDirection(4, Equatorial(100, 20), true);
    for (bool longitudes : {true, false}) {
        TValueList list(nullptr);
        LStr255 key;
        list.SetLong(set.MakeKey(kGuideOptionKeysListID, 23, key), longitudes ? 1 : 0, false);
        list.SetLong(set.MakeKey(kGuideOptionKeysListID, 24, key), longitudes ? 0 : 2, false);
        list.SetLong(set.MakeKey(kGuideOptionKeysListID, 25, key), 0, false);
        list.SetLong(set.MakeKey(kGuideOptionKeysListID, 26, key), 0, false);
        set.ReadFromValueList(list);
        scene->ForceFullRedraw();
        scene->DrawNow();
        const TRealEstateRegistry& registry = scene->GetLabelSources().GetRegistry();
        ASSERT_GT(registry.GetCount(), 1) << longitudes;
        for (int32_t i = 0; i < registry.GetCount(); ++i) {
            // A label's text stands 2 pixels inside the top, left or bottom edge where its line
            // leaves the view, and its box (the text with 2 pixels of room) reaches that edge.
            const FRect& r = registry.GetPatch(i).rect;
            const bool top = r.top == 0, left = r.left == 0, bottom = r.bottom == kSide;
            const bool right = !top && !left && !bottom;
            if (longitudes)
                EXPECT_TRUE((top || left) && !right) << "a longitude label at " << r.left << "," << r.top << "," << r.right << ","
                                         << r.bottom;
            else
                EXPECT_TRUE((bottom || right) && !top && !left) << "a latitude label at " << r.left << "," << r.top << "," << r.right
                                             << "," << r.bottom;
        }
    }
}

// The galactic three-dimensional guides centre on the galactic centre: their y (green) and
// z (blue) axes cross where it projects, seen from the Sun the x axis runs along the view.
TEST_P(GuidesWindow, GalacticAxesCrossAtTheGalacticCentre) {
    scene->SetFieldOfView(60.0 * std::numbers::pi / 180.0, false);
    const TCartesian centre = Equatorial(266.4050, -28.9362);
    scene->GetProjector().SetGazeDirection(4, Equatorial(270, -25), true);
    Set(kGalacticGuides).SetToggle(4, true);
    TValueList list(nullptr);
    LStr255 key;
    list.SetBoolean(Set(kGalacticGuides).MakeKey(kGuideOptionKeysListID, 10, key), false, false);   // axes only
    list.SetBoolean(Set(kGalacticGuides).MakeKey(kGuideOptionKeysListID, 19, key), false, false);
    Set(kGalacticGuides).ReadFromValueList(list);
    scene->DrawNow();
    FPoint at;
    ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(4, centre, at));
    const int h = int(std::lround(at.h)), v = int(std::lround(at.v));
    auto colourNear = [&](int dh, int dv, int shift) {
        for (int y = v + dv - 2; y <= v + dv + 2; ++y)
            for (int x = h + dh - 2; x <= h + dh + 2; ++x) {
                const uint32_t p = Pixel(x, y);
                const uint32_t mine = p >> shift & 0xFF, red = p >> 16 & 0xFF;
                if (mine > 60 && red < mine / 2) return true;
            }
        return false;
    };
    // Along each axis, some 20 pixels from the centre on both sides (the galactic plane is
    // tilted on the screen, so both are looked for around a ring).
    int green = 0, blue = 0;
    for (int step = 0; step < 64; ++step) {
        const double a = step * std::numbers::pi / 32;
        const int dh = int(std::lround(20 * std::cos(a))), dv = int(std::lround(20 * std::sin(a)));
        green += colourNear(dh, dv, 8) ? 1 : 0;
        blue += colourNear(dh, dv, 0) ? 1 : 0;
    }
    EXPECT_GE(green, 2);
    EXPECT_GE(blue, 2);
}

INSTANTIATE_TEST_SUITE_P(Paths, GuidesWindow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace
