// The solar system in a real sky window: a situation of the program's own kind (its family
// of bodies, its solar-system layer) at fixed instants, one frame, and the Sun, the Moon and
// planets found at the screen points their positions project to; a click there picks the
// body, the find panel's search finds it by name.
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "scene/find/search_query.h"
#include "scene/labels/label_sources.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection_list.h"
#include "ephemeris/dynamic/planet_path.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/solarsystem/win32/planet_layer_frame_support.h"

namespace {

using namespace planet_layer_test;

struct BodyCase {
    const char* name;
    int32_t code;
};

class BodiesInTheSky : public PlanetLayerFrame, public testing::WithParamInterface<BodyCase> {};

// Each body is drawn at its computed screen point; the sky 25 pixels aside stays dark.
TEST_P(BodiesInTheSky, DrawnWhereItsPositionProjects) {
    RiseHigh(GetParam().code, kJanuary2024);
    if (HasFatalFailure()) return;
    DrawLookingAt(GetParam().code, 600.0);
    const FPoint p = ScreenPointOf(GetParam().code);
    EXPECT_NEAR(p.v, kSide / 2.0, 2.0);
    EXPECT_NEAR(p.h, kSide / 2.0, 2.0);
    // The full Moon's plain disc colour is a dim grey; the rest are bright.
    EXPECT_GT(BrightestAround(p, 2), GetParam().code == kMoon ? 60 : 150) << GetParam().name;
    if (GetParam().code != kSun) {
        EXPECT_EQ(BrightestAround(FPoint{p.v, p.h + 25.0f}, 1), 0) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetLayer, BodiesInTheSky,
                         testing::Values(BodyCase{"Sun", kSun}, BodyCase{"Moon", kMoon}, BodyCase{"Mars", kMars},
                                         BodyCase{"Jupiter", kJupiter}, BodyCase{"Saturn", kSaturn}),
                         [](const testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

// A click a few pixels off Jupiter picks it; one far from every body picks no body.
TEST_F(PlanetLayerFrame, AClickOnJupiterPicksIt) {
    RiseHigh(kJupiter, kJanuary2024);
    if (HasFatalFailure()) return;
    DrawLookingAt(kJupiter, 600.0);
    const FPoint p = ScreenPointOf(kJupiter);
    double distance = 0.0;
    std::unique_ptr<TSelection> hit = scene->FindObjectAt(p.h + 2.0f, p.v + 1.0f, distance, false);
    auto* planet = dynamic_cast<TPlanetSelection*>(hit.get());
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->GetBodyCode(), kJupiter);
    // Far from any body nothing of the solar system is picked.
    std::unique_ptr<TSelection> none = scene->FindObjectAt(p.h + 60.0f, p.v + 60.0f, distance, false);
    EXPECT_EQ(dynamic_cast<TPlanetSelection*>(none.get()), nullptr);
}

TEST_F(PlanetLayerFrame, SearchFindsMarsByName) {
    situation = handlers.MakeSituation(kJanuary2024);
    TPlanetLayer* layer = SolarSystemHandlers::LayerOf(*situation);
    ASSERT_NE(layer, nullptr);
    TSelection* found = FindObjectByName(LStr255("MARS"), *layer);
    auto* planet = dynamic_cast<TPlanetSelection*>(found);
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->GetBodyCode(), kMars);
    delete found;
}

// With the planet set's labels shown, Mars gets its name beside it in the label colour.
TEST_F(PlanetLayerFrame, PlanetLabelsAreDrawnBesideTheirBodies) {
    RiseHigh(kMars, kJanuary2024);
    if (HasFatalFailure()) return;
    SolarSystemHandlers::LayerOf(*situation)->GetPlanetOptionSet()->SetLabelsShown(true);
    DrawLookingAt(kMars, 600.0);
    const FPoint p = ScreenPointOf(kMars);
    int labelPixels = 0;
    for (int dv = -12; dv <= 12; ++dv)
        for (int dh = -60; dh <= 60; ++dh) {
            if (std::abs(dv) < 4 && std::abs(dh) < 4) continue;   // the planet itself
            const COLORREF c = PixelAt(int(p.h) + dh, int(p.v) + dv);
            if (GetRValue(c) > 120 && GetRValue(c) > GetGValue(c) + 40) ++labelPixels;
        }
    EXPECT_GT(labelPixels, 10);
}

// A trail keeps the places a planet had in earlier frames: ten days on Mars has moved along
// the stars and its first place shows the sky-trail colour. The view keeps its horizon, so
// the frames are whole sidereal days apart and the stars stand where they stood.
TEST_F(PlanetLayerFrame, ATrailKeepsWhereThePlanetWas) {
    RiseHigh(kMars, kJanuary2024);
    if (HasFatalFailure()) return;
    situation->GetFamilyChild(kMars)->SetShowPath(true, false, kAllBodyGroups);
    DrawLookingAt(kMars, 1500.0);
    const TCartesian firstDirection = SolarSystemHandlers::DirectionOf(*situation, kMars);
    const double day = situation->GetTime()->GetJulianDay();
    for (int step = 1; step <= 2; ++step) {
        situation->GetTime()->SetJulianDay(day + 5.0 * step * 0.9972695663, false);
        scene->DrawNow();
    }
    FPoint first{};
    ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(5, firstDirection, first));
    const FPoint now = ScreenPointOf(kMars);
    ASSERT_GT(std::hypot(now.v - first.v, now.h - first.h), 20.0);
    ASSERT_TRUE(first.v > 2 && first.v < kSide - 2 && first.h > 2 && first.h < kSide - 2);
    bool trailColour = false;
    for (int dv = -1; dv <= 1; ++dv)
        for (int dh = -1; dh <= 1; ++dh) {
            const COLORREF c = PixelAt(int(std::lround(first.h)) + dh, int(std::lround(first.v)) + dv);
            trailColour |= GetRValue(c) > 150 && GetGValue(c) < 110 && GetBValue(c) < 60;
        }
    EXPECT_TRUE(trailColour);
}

// A month of Mars's trail runs out of a small view. Its dates are tried only at the points
// within the view: a date at a point beyond it took the legend ("(day:hour)") out of sight
// and held room no one sees.
TEST_F(PlanetLayerFrame, TrailDatesStandOnlyAtPointsWithinTheView) {
    RiseHigh(kMars, kJanuary2024);
    if (HasFatalFailure()) return;
    TDynamicPlanet* mars = situation->GetFamilyChild(kMars);
    mars->SetShowPath(true, false, kAllBodyGroups);
    SolarSystemHandlers::LayerOf(*situation)->GetPlanetOptionSet()->trailLabelStep = 1;
    DrawLookingAt(kMars, 1500.0);
    const double day = situation->GetTime()->GetJulianDay();
    for (int step = 1; step <= 30; ++step) {
        situation->GetTime()->SetJulianDay(day + step * 0.9972695663, false);
        scene->DrawNow();
    }
    const TPlanetPath* trail = mars->GetPath();
    ASSERT_NE(trail, nullptr);
    int inView = 0, beyond = 0;
    for (int32_t n = 0; n < trail->GetCount(); ++n) {
        FPoint p{};
        const bool front = scene->GetProjector().ProjectFromFrame(5, trail->GetPoint(n).direction, p);
        const bool within = front && p.v >= 0 && p.v <= kSide && p.h >= 0 && p.h <= kSide;
        ++(within ? inView : beyond);
    }
    ASSERT_GE(inView, 4);
    ASSERT_GE(beyond, 4);
    const TRealEstateRegistry& labels = scene->GetLabelSources().GetRegistry();
    int dates = 0;
    for (int32_t i = 0; i < labels.GetCount(); ++i) {
        if (dynamic_cast<const TStringPatch*>(&labels.GetPatch(i)) == nullptr) continue;
        ++dates;
        const FRect& r = labels.GetPatch(i).rect;   // left and baseline at the point
        EXPECT_TRUE(r.left >= 0 && r.left <= kSide && r.top < kSide && r.bottom > 0)
            << "a date at (" << r.left << ", " << r.top << ")";
    }
    EXPECT_GT(dates, 0);
}

// Mars's orbit switched on: the Sun's record draws the ellipse, which passes where Mars will
// stand a week on.
TEST_F(PlanetLayerFrame, AnOrbitIsDrawnWhereThePlanetWillGo) {
    RiseHigh(kMars, kJanuary2024);
    if (HasFatalFailure()) return;
    TDynamicPlanet* mars = situation->GetFamilyChild(kMars);
    mars->SetShowOrbit(true, false, kAllBodyGroups);
    DrawLookingAt(kMars, 1500.0);
    const double T = situation->GetTime()->GetJulianCenturiesTT();
    TCartesian later, observer;
    mars->GetSystemPosition(later, T + 8.0 / 36525.0, -7, 0.0);
    situation->GetLocation()->GetPosition(5, observer);
    TCartesian direction(later.x - observer.x, later.y - observer.y, later.z - observer.z);
    direction.Normalize();
    FPoint ahead{};
    ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(5, direction, ahead));
    const FPoint now = ScreenPointOf(kMars);
    ASSERT_GT(std::hypot(ahead.v - now.v, ahead.h - now.h), 10.0);
    EXPECT_GT(BrightestAround(ahead, 1), 0);
    mars->SetShowOrbit(false, false, kAllBodyGroups);
    scene->DrawNow();
    EXPECT_EQ(BrightestAround(ahead, 1), 0);
}

}  // namespace
