/*
 * Checks the life of an orbit drawing on small hand-built solar systems: which orbits are shown,
 * which bodies are recorded as parents of shown orbits, how large an orbit appears, and when a
 * drawer exists. The frame tests join two things by the situation's change count: PlaceSun stamps
 * the root body with it and Frame copies it into the frame. Bodies are therefore added first, the
 * Sun is placed next and the frame is taken last. Building has to come before drawing, and
 * deletion ends the frame's drawers.
 */
#include "solarsystem/orbits/body_orbits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ephemeris/dynamic_test_support.h"
#include "orbit_test_support.h"
#include "solarsystem/orbits/orbit_drawer.h"

using namespace orbit_test;
using dynamic_test::Elements;
using dynamic_test::SolarSystem;

namespace {

// The Sun current for the frame, dz AU away along the gaze, seen from 30 degrees above the
// plane of the orbits.
const TCartesian kSunDirection(0, 0.5, 0.8660254037844386);

// Vector, distance and direction must agree. kSunDirection has unit length (0.25 + 0.75 = 1), so
// scaling it by dz gives a vector whose length is the dz stored as viewDistance.
void PlaceSun(SolarSystem& s, double dz) {
    s.root->viewStamp = s.situation.GetChangeCount();
    s.root->viewVector = kSunDirection;
    s.root->viewVector.Scale(dz);
    s.root->viewDistance = dz;
    s.root->viewDirection = kSunDirection;
}

// The change count is copied at the moment of the call, so a later change to the situation leaves
// this frame behind it.
TOrbitFrame Frame(OrbitScene& scene, SolarSystem& s) {
    TOrbitFrame frame;
    frame.view = scene.view;
    frame.changeCount = s.situation.GetChangeCount();
    return frame;
}

}  // namespace

// Each case starts from default settings and alters one family flag through a member pointer, so
// the result depends on that flag, the body's own switch and the defaults of the other families.
TEST(BodyOrbits, SwitchCountsOnlyWhileTheGoverningOptionSetIsEnabled) {
    struct Case { int32_t type; bool switched; bool TOrbitSettings::*family; bool familyOn; bool shown; };
    const Case cases[] = {
        {2, true, &TOrbitSettings::cometsEnabled, false, false},
        {2, true, &TOrbitSettings::cometsEnabled, true, true},
        {2, false, &TOrbitSettings::cometsEnabled, true, false},
        {5, true, &TOrbitSettings::asteroidsEnabled, false, false},
        {4, true, &TOrbitSettings::satellitesEnabled, false, false},
        {3, true, &TOrbitSettings::planetsEnabled, false, false},
        {1, true, &TOrbitSettings::cometsEnabled, false, true},   // a planet ignores the comet set
    };
    for (const Case& c : cases) {
        SolarSystem s;
        TDynamicPlanet* body = s.Add(s.root, 10, c.type);
        body->SetShowOrbit(c.switched, false, kAllBodyGroups);
        TOrbitSettings settings;
        settings.*c.family = c.familyOn;
        EXPECT_EQ(IsOrbitShown(*body, settings), c.shown) << c.type;
    }
}

// Only the Moon's switch is on, so only the Earth is recorded. Mars has a moon too, but that
// moon's orbit is off, and the Sun stays out because neither planet's own orbit is shown.
TEST(BodyOrbits, ParentsOfShownOrbitsAreRecordedAtTheirSerialIndex) {
    SolarSystem s;
    TDynamicPlanet* earth = s.Add(s.root, 4, 1);
    TDynamicPlanet* moon = s.Add(earth, 5, 3);
    TDynamicPlanet* mars = s.Add(s.root, 6, 1);
    s.Add(mars, 7, 3);
    moon->SetShowOrbit(true, false, kAllBodyGroups);
    std::vector<TDynamicPlanet*> table;
    MarkOrbitParents(*s.root, TOrbitSettings(), table);
    ASSERT_GT(table.size(), size_t(earth->GetSerial()));
    EXPECT_EQ(table[size_t(earth->GetSerial())], earth);
    for (size_t i = 0; i < table.size(); ++i)
        if (i != size_t(earth->GetSerial())) {
            EXPECT_EQ(table[i], nullptr) << i;
        }
}

// The expected extents fit size / (distance - size) * 600: 0.1 / 2.0 * 600 = 30 and 1.0 / 2.0 *
// 600 = 300. With size 2.0 at distance 1.5 the divisor would be negative, and the extent is twice
// the rim radius instead. An extent of -1 in a row means it is not compared.
TEST(BodyOrbits, SizeAndVisibilityDecideWhetherAnOrbitIsWorthDrawing) {
    OrbitScene scene(TCartesian(0, 0, 1), 600);
    const double rim = scene.projector->GetRimRadius();
    TCartesian ahead(0, 0, 1), aside(1, 0, 0.2), behind(0, 0, -1);
    aside.Normalize();
    struct Case { const char* name; double size, distance; TCartesian direction; bool worth; double extent; };
    const Case cases[] = {
        {"under 10 pixels", 0.01, 1.0, ahead, false, -1},
        {"observer inside its reach", 2.0, 1.5, behind, true, 2 * rim},
        {"small, in the view", 0.1, 2.1, ahead, true, 30},
        {"small, off the view", 0.1, 2.1, aside, false, -1},
        {"half a radian or more skips the view test", 1.0, 3.0, behind, true, 300},
    };
    for (const Case& c : cases) {
        double extent = 0;
        EXPECT_EQ(MeasureOrbitExtent(scene.view, c.size, c.distance, c.direction, extent), c.worth) << c.name;
        if (c.extent >= 0) {
            EXPECT_NEAR(extent, c.extent, 1e-9) << c.name;
        }
    }
}

TEST(BodyOrbits, AFrameBuildsDrawsAndDeletesTheChildOrbits) {
    SolarSystem s;
    TDynamicPlanet* planet = s.Add(s.root, 3, 1, Elements(1.0, 0.2, 100.0));
    planet->SetShowOrbit(true, false, kAllBodyGroups);
    TDynamicPlanet* hidden = s.Add(s.root, 6, 1, Elements(1.5, 0.1, 50.0));
    PlaceSun(s, 4.0);
    OrbitScene scene(kSunDirection, 600);
    const TOrbitFrame frame = Frame(scene, s);

    BuildChildOrbits(*s.root, frame, 0.0);
    ASSERT_NE(GetOrbitDrawer(*planet), nullptr);
    EXPECT_EQ(GetOrbitDrawer(*hidden), nullptr);   // its switch is off
    EXPECT_EQ(planet->orbitElements.semiMajorAxis, 1.0);
    EXPECT_TRUE(GetOrbitDrawer(*planet)->MarkersAllowed());   // some 300 pixels across
    EXPECT_EQ(GetOrbitDrawer(*planet)->MarkerSize(), 7);
    DrawChildOrbits(*s.root, frame, kOrbitFarPart);
    // The canvas keeps adding segments across both passes, so the near part is judged by its
    // growth beyond this count.
    const size_t far = scene.canvas.segments.size();
    DrawChildOrbits(*s.root, frame, kOrbitNearPart);
    EXPECT_GT(far, 4u);
    EXPECT_GT(scene.canvas.segments.size(), far + 4);
    DeleteChildOrbits(*s.root);
    EXPECT_EQ(planet->orbitDrawer, nullptr);
}

// Each round breaks one condition and keeps the other. At 200000 AU an orbit of 1 AU spans about
// 0.003 pixels, far below the 10 pixel limit, while the Sun's stamp is still current.
TEST(BodyOrbits, NoDrawerWithoutACurrentReferenceBodyOrWhenTooSmall) {
    for (const char* reason : {"stale", "tiny"}) {
        SolarSystem s;
        TDynamicPlanet* planet = s.Add(s.root, 3, 1, Elements(1.0, 0.2, 100.0));
        planet->SetShowOrbit(true, false, kAllBodyGroups);
        PlaceSun(s, std::string(reason) == "tiny" ? 200000.0 : 4.0);
        // One count behind is enough to make the reference body stale; its distance of 4 AU would
        // otherwise give a drawer.
        if (std::string(reason) == "stale") s.root->viewStamp = s.situation.GetChangeCount() - 1;
        OrbitScene scene(kSunDirection, 600);
        BuildChildOrbits(*s.root, Frame(scene, s), 0.0);
        EXPECT_EQ(planet->orbitDrawer, nullptr) << reason;
    }
}
