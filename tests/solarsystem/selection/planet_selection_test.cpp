// The planet selection's lookups and answers: the per-situation cache, which must never hand
// back a body of a family that is gone, the body's kind words, and where Mars is seen from.
#include "solarsystem/selection/planet_selection.h"
#include "ephemeris/ephemeris_services.h"
#include "toolbox/hook_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "toolbox/file_spec.h"
#include "tests/solarsystem/selection/planet_selection_support.h"
#include "support/angle_units.h"
#include "tests/support/scene_fields.h"

using namespace planet_selection_test;
using caelix_test::Bytes;

namespace {

constexpr double kArcsecondsPerRadian = 206264.80624709636;
constexpr double kGeostationaryTolerance = 6.68458712405579e-08;
using caelix_test::AngleApart;
using caelix_test::kDegree;

using PlanetSelectionLookups = SolarSystemProgram;

TEST_F(PlanetSelectionLookups, EachSituationGetsItsOwnBody) {
    TSituation first, second;
    TPlanetSelection mars(kMars);
    for (int round = 0; round < 2; ++round) {
        for (TSituation* situation : {&first, &second, &first}) {
            TDynamicPlanet* body = mars.GetCachedObject(situation);
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body, situation->GetFamilyChild(kMars));
            EXPECT_EQ(mars.GetObjectSlot(situation), body->GetStaticBody());
        }
    }
    EXPECT_NE(mars.GetCachedObject(&first), mars.GetCachedObject(&second));
    EXPECT_EQ(mars.GetObjectSlot(nullptr), first.GetFamilyChild(kMars)->GetStaticBody());
    EXPECT_EQ(mars.GetCachedObject(nullptr), nullptr);
}

// The situation's ready-made selections of its root and of the Moon: made once, kept, and
// naming the situation's own bodies.
TEST_F(PlanetSelectionLookups, TheSituationKeepsSelectionsOfItsRootAndMoon) {
    TSituation situation;
    TSelection* root = situation.GetRootSelection();
    TSelection* moon = situation.GetMoonSelection();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(situation.GetRootSelection(), root);
    EXPECT_EQ(situation.GetMoonSelection(), moon);
    EXPECT_EQ(root->GetObjectSlot(&situation), situation.GetRoot()->GetStaticBody());
    EXPECT_EQ(moon->GetObjectSlot(&situation), situation.GetFamilyChild(kMoon)->GetStaticBody());

    // Without a family there is nothing to select.
    PutSceneHandlerList(nullptr);
    TSituation bare;
    EXPECT_EQ(bare.GetRootSelection(), nullptr);
    EXPECT_EQ(bare.GetMoonSelection(), nullptr);
}

// A situation made where a destroyed one lived, and a family built again, must not get the
// bodies the cache saw before (the address sanitizer reports any use of them).
TEST_F(PlanetSelectionLookups, TheCacheForgetsFamiliesThatAreGone) {
    TPlanetSelection mars(kMars);
    std::optional<TSituation> place;
    place.emplace();
    TSituation* address = &*place;
    ASSERT_NE(mars.GetCachedObject(address), nullptr);
    place.reset();
    place.emplace();
    ASSERT_EQ(&*place, address);
    EXPECT_EQ(mars.GetCachedObject(&*place), place->GetFamilyChild(kMars));

    place->BuildFamily();
    TDynamicPlanet* rebuilt = mars.GetCachedObject(&*place);
    EXPECT_EQ(rebuilt, place->GetFamilyChild(kMars));
    EXPECT_GT(mars.GetDistanceFromObserver(&*place), 0.0);
}

// Without the body, a situation's questions get the answers for an unknown object.
TEST_F(PlanetSelectionLookups, ASituationWithoutTheBodyAnswersUnknown) {
    TPlanetSelection mars(kMars);
    PutSceneHandlerList(nullptr);
    TSituation bare;
    ASSERT_EQ(bare.GetRoot(), nullptr);
    EXPECT_EQ(mars.GetCachedObject(&bare), nullptr);
    EXPECT_EQ(mars.GetDistanceFromObserver(&bare), kUnknownDistance);
    EXPECT_EQ(mars.GetVisualMagnitude(&bare), kNoMagnitude);
    EXPECT_EQ(mars.GetAngularDiameter(&bare), kNoMagnitude);
    TCartesian v(1, 2, 3);
    EXPECT_FALSE(mars.GetPosition(v, &bare));
    mars.GetDirection(&bare, v, 0.0);
    EXPECT_EQ(v.z, 1.0);
    double scale = 0.0;
    EXPECT_FALSE(mars.GetFramingScale(&bare, 500, 100, scale));
    // The static tree still names it.
    LStr255 name;
    mars.GetName(name, &bare);
    EXPECT_EQ(Bytes(name), "Mars");
}

TEST_F(PlanetSelectionLookups, SelectionsOfOneBodyAreTheSameObjectWhateverTheirCaches) {
    TSituation first, second;
    TDynamicPlanet* body = first.GetFamilyChild(kMars);
    TPlanetSelection a(body), b(kMars), jupiter(kJupiter);
    a.GetCachedObject(&first);
    b.GetCachedObject(&second);
    EXPECT_TRUE(a.IsSameObject(b));
    EXPECT_FALSE(a.IsSameObject(jupiter));
    std::unique_ptr<TSelection> copy = a.Clone();
    EXPECT_TRUE(copy->IsSameObject(a));
    EXPECT_EQ(copy->GetLookupKey(nullptr), uint32_t(kMars));
    EXPECT_EQ(a.GetKind(), b.GetKind());
}

// A satellite of the Earth is geostationary strictly within the tolerance of the axis.
TEST_F(PlanetSelectionLookups, GeostationaryMeansAnEarthOrbitOfOneSiderealDay) {
    struct Case {
        int32_t parent;
        int32_t type;
        double a;
        bool geostationary;
    } cases[] = {
        {kEarth, 4, kGeostationaryAxis, true},
        {kEarth, 4, kGeostationaryAxis + 0.99 * kGeostationaryTolerance, true},
        {kEarth, 4, kGeostationaryAxis - 0.99 * kGeostationaryTolerance, true},
        {kEarth, 4, kGeostationaryAxis + kGeostationaryTolerance, false},
        {kEarth, 4, kGeostationaryAxis - kGeostationaryTolerance, false},
        {kEarth, 4, 4.5e-5, false},
        {kMars, 4, kGeostationaryAxis, false},
        {kEarth, 5, kGeostationaryAxis, false},
    };
    int32_t code = 6000;
    for (const Case& c : cases) {
        AddBody(++code, c.parent, c.type, "Sat", c.a);
        TPlanetSelection selection(code);
        EXPECT_EQ(selection.IsGeostationary(nullptr), c.geostationary) << code;
    }
}

TEST_F(PlanetSelectionLookups, TypeWordsAndDescriptionsFollowTheBody) {
    AddBody(7001, kSun, 2, "Comet");
    AddBody(7002, kEarth, 4, "Geo", kGeostationaryAxis);
    AddBody(7003, kEarth, 4, "Low", 4.5e-5);
    AddBody(7004, kSun, 5, "Rock");
    struct Case {
        int32_t code;
        const char* typeName;
        int32_t category;
        int16_t description;
    } cases[] = {
        {kSun, "Star", 12, 0},
        {kMars, "Planet", 6, 0},
        {kMoon, "Moon", 8, 0},
        {kJupiterMoon, "Moon", 8, 20},
        {kSaturnMoon, "Moon", 8, 21},
        {kUranusMoon, "Moon", 8, 22},
        {kNeptuneMoon, "Moon", 8, 23},
        {7001, "Comet", 7, 17},
        {7002, "Geostationary satellite", 9, 24},
        {7003, "Earth satellite", 9, 18},
        {7004, "Asteroid", 10, 19},
    };
    for (const Case& c : cases) {
        TPlanetSelection selection(c.code);
        LStr255 word;
        selection.GetTypeName(word);
        EXPECT_EQ(Bytes(word), c.typeName) << c.code;
        EXPECT_EQ(selection.GetCategoryIndex(), c.category) << c.code;
        EXPECT_EQ(selection.GetClassDescriptionItem(nullptr), c.description) << c.code;
    }
    EXPECT_EQ(TPlanetSelection(7004).GetSelectSoundId(), 12004);
    EXPECT_NEAR(TPlanetSelection(7003).GetOrbitSemiMajorAxis(nullptr), 4.5e-5, 1e-20);
}

// The names of the static body, or what a selection made from a body no longer in the tree
// has left.
TEST_F(PlanetSelectionLookups, ASelectionWhoseBodyLeftTheTreeAnswersEmpty) {
    TSituation situation;
    TStaticPlanet* comet = AddBody(7101, kSun, 2, "Gone");
    TPlanetSelection gone(7101);
    comet->SetDisplayName(nullptr);
    LStr255 name;
    gone.GetListName(name, nullptr);
    EXPECT_EQ(Bytes(name), "Gone");
    delete comet;   // leaves its parent
    gone.GetListName(name, nullptr);
    EXPECT_EQ(Bytes(name), "");
    EXPECT_EQ(gone.GetSelectSoundId(), -1);
    EXPECT_EQ(gone.GetCategoryIndex(), 0);
    EXPECT_EQ(gone.GetOrbitSemiMajorAxis(nullptr), 0.0);
    gone.GetTypeName(name);
    EXPECT_EQ(Bytes(name), "Planet");
    EXPECT_EQ(gone.GetClassDescriptionItem(&situation), 0);
}

// A satellite's kind name names the place it is above; a large body keeps the plain one.
TEST_F(PlanetSelectionLookups, ASmallBodySaysWhichPlaceItIsAbove) {
    AddBody(7201, kEarth, 4, "Sat", 4.5e-5);
    TSituation situation;
    situation.GetTime()->SetJulianDayTT(2460000.5, false);
    TDynamicPlanet* satellite = situation.GetFamilyChild(7201);
    ASSERT_NE(satellite, nullptr);
    TPlanetSelection selection(7201);

    // The point below the satellite, and a place one degree north of it.
    TCartesian direction;
    selection.GetDirection(&situation, direction, 0.0);
    satellite->GetParentBody()->UpdateOrientation(situation.GetTime()->GetJulianCenturiesTT());
    TSpherical below;
    double height = 0.0;
    satellite->ComputeRelativeDirection(below, height);
    EXPECT_NEAR(height / 1000.0, 4.5e-5 * 149597870.66 - 6378.14, 30.0);
    const std::string folder = caelix_test::MakeScratchFolder("satellite_places");
    std::ofstream(folder + "places.txt") << "Testville\tTestland\t" << (below.latitude / kDegree + 1.0) << "\t"
                                         << below.longitude / kDegree << "\t0\n";
    TScopedServices<TEphemerisServices> ephemeris(EphemerisServices, InstallEphemerisServices);
    ephemeris->findPlacesFile = [&](const LString&, bool user, FSSpec& spec) {
        return !user && MakeFileSpecFromPath((folder + "places.txt").c_str(), &spec) == noErr;
    };
    ephemeris.Install();
    situation.GetFamilyChild(kEarth)->GetStaticBody()->ReloadPlaces();

    LStr255 kind;
    selection.GetKindName(kind, &situation);
    EXPECT_EQ(Bytes(kind), "Sat above 111 km south of Testville, Testland");
    TPlanetSelection(kMars).GetKindName(kind, &situation);
    EXPECT_EQ(Bytes(kind), "");
    ephemeris->findPlacesFile = nullptr;
    ephemeris.Install();
    situation.GetFamilyChild(kEarth)->GetStaticBody()->ReloadPlaces();
}

// ---- where Mars is seen ----

class MarsFromTheHome : public SolarSystemProgram {
protected:
    // 2003 August 27, 9:51 UT (TT 1 minute later): Mars nearest the Earth in 60 000 years.
    static constexpr double kClosestApproachTT = 2452878.911327;

    void SetUp() override {
        SolarSystemProgram::SetUp();
        situation.emplace();
        situation->GetTime()->SetJulianDayTT(kClosestApproachTT, false);
    }
    void TearDown() override {
        situation.reset();
        SolarSystemProgram::TearDown();
    }

    // The vector from the observer to Mars in the frame of date, light time solved to
    // convergence through the bodies' own positions.
    TCartesian Converged() {
        TSituation& s = *situation;
        const double T = s.GetTime()->GetJulianCenturiesTT();
        TCartesian observer;
        s.GetLocation()->GetPosition(kFrameEquatorOfDate, observer);
        TDynamicPlanet* mars = s.GetFamilyChild(kMars);
        double lightTime = 0.0;
        TCartesian v;
        for (int step = 0; step < 6; ++step) {
            s.IncrementChangeCount();
            TCartesian body;
            mars->GetSystemPosition(body, T - lightTime, s.GetChangeCount(), 0.0);
            TCartesian::Subtract(v, body, observer);
            lightTime = TDynamicPlanet::LightTimeCenturies(v.Length());
        }
        return v;
    }

    std::optional<TSituation> situation;
};

TEST_F(MarsFromTheHome, DirectionAndDistanceFollowTheEphemeris) {
    TPlanetSelection mars(kMars);
    TCartesian direction;
    mars.GetDirection(&*situation, direction, 0.0);
    EXPECT_NEAR(direction.Length(), 1.0, 1e-12);
    const double metres = mars.GetDistanceFromObserver(&*situation);

    const TCartesian reference = Converged();
    EXPECT_NEAR(metres / kMetresPerAU, reference.Length(), 1e-7);
    // The published geocentric distance that day; the observer's place moves it by at
    // most an Earth radius.
    EXPECT_NEAR(metres / kMetresPerAU, 0.372719, 1e-4);

    // The answer is in the J2000 frame: taken back to the date it is the converged vector
    // tilted by the Earth's motion (at most 20.5" in August), while as it stands it is off by
    // the precession since 2000. Without the tilt it is the converged vector itself.
    TCartesian ofDate = direction;
    situation->GetLocalizer()->ApplyForward(ofDate);
    const double tilt = AngleApart(ofDate, reference) * kArcsecondsPerRadian;
    EXPECT_GT(tilt, 5.0);
    EXPECT_LT(tilt, 20.6);
    const TDynamicPlanet* body = situation->GetFamilyChild(kMars);
    ASSERT_NE(body, nullptr);
    EXPECT_LT(AngleApart(body->astrometricVector, reference) * kArcsecondsPerRadian, 1.0);
    EXPECT_GT(AngleApart(direction, reference) * kArcsecondsPerRadian, 100.0);
}

TEST_F(MarsFromTheHome, ThePositionIsWhereTheLightLeftMars) {
    TPlanetSelection mars(kMars);
    TCartesian position;
    ASSERT_TRUE(mars.GetPosition(position, &*situation));
    TCartesian observer;
    situation->GetLocation()->GetPosition(kFrameJ2000, observer);
    TCartesian seen;
    TCartesian::Subtract(seen, position, observer);
    seen.Normalize();
    // The direction without the observer's motion: where the light left Mars.
    TCartesian direction;
    mars.GetDirection(&*situation, direction, 0.0);
    TCartesian geometric = situation->GetFamilyChild(kMars)->astrometricVector;
    situation->GetLocalizer()->ApplyInverse(geometric);
    geometric.Normalize();
    EXPECT_LT(AngleApart(seen, geometric) * kArcsecondsPerRadian, 1.0);
    EXPECT_NEAR(position.Length(), 1.3814, 5e-3);   // Mars's distance from the Sun then
}

TEST_F(MarsFromTheHome, SizeAndBrightnessAtClosestApproach) {
    TPlanetSelection mars(kMars);
    // 25.1 arc-seconds across and magnitude -2.9 that night.
    EXPECT_NEAR(mars.GetAngularDiameter(&*situation) * kArcsecondsPerRadian, 25.1, 0.2);
    EXPECT_NEAR(mars.GetVisualMagnitude(&*situation), -2.9, 0.15);
    // A comfortable size on a frame of 500 pixels: a disc of 130 pixels' radius, also when
    // asked first, before anything placed the body.
    TPlanetSelection fresh(kMars);
    TSituation other;
    other.GetTime()->SetJulianDayTT(kClosestApproachTT, false);
    double scale = 0.0;
    ASSERT_TRUE(fresh.GetFramingScale(&other, 500, 1.0, scale));
    EXPECT_NEAR(scale * mars.GetAngularDiameter(&*situation) / 2.0, 130.0, 0.5);
}

// The framing scale: 40% of a short frame, then 30% up to 130 pixels; half for Saturn; never
// below the current scale, and short of the projector's limit.
TEST(PlanetFramingScale, FramesTheDiscAtAComfortableSize) {
    struct Case {
        double height;
        bool saturn;
        double current;
        double scale;
    } cases[] = {
        {200, false, 1.0, 80e4},   {300, false, 1.0, 120e4},  {400, false, 1.0, 120e4},
        {500, false, 1.0, 130e4},  {300, true, 1.0, 60e4},    {500, true, 1.0, 65e4},
        {500, false, 2e6, 2e6},    {500, false, 130e4, 130e4},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PlanetFramingScale(1e-4, 1.0, c.height, c.saturn, c.current), c.scale)
            << c.height << (c.saturn ? " Saturn" : "");
    EXPECT_EQ(PlanetFramingScale(1e-7, 1.0, 500, false, 1.0), 71582788.0 - 5.0);
}

// ---- how far a moon is seen ----

constexpr double kDecember18At3 = 2461392.625;   // 2026 December 18, 3:00 UT

// A situation at the Julian day (UT), its observer on the ground of the body.
std::unique_ptr<TSituation> SituationAt(double jd, int32_t observer) {
    auto situation = std::make_unique<TSituation>();
    situation->GetTime()->SetJulianDay(jd, false);
    auto place = std::make_unique<TPlanetLocation>(observer);
    TPlanetLocation& here = *place;
    situation->SetLocation(std::move(place));
    here.SetLatitude(30.0 * kDegree, false);
    here.SetLongitude(10.0 * kDegree, false, false);
    here.SetRange(0.0);
    return situation;
}

// A moon is never nearer than its own radius, seen from the Earth, its planet, a sibling or
// another planet's moon; only standing on it does the distance come down to it.
TEST_F(PlanetSelectionLookups, AMoonIsFartherThanItsRadiusFromEveryOtherBody) {
    constexpr int32_t kPhobos = 7, kEuropa = 11;
    struct Case {
        int32_t moon, observer;
    } cases[] = {
        {kJupiterMoon, kEarth},  {kJupiterMoon, kJupiter}, {kJupiterMoon, kEuropa},
        {kJupiterMoon, kMoon},   {kSaturnMoon, kEarth},    {kSaturnMoon, kSaturn},
        {kPhobos, kEarth},       {kPhobos, kMars},         {kJupiterMoon, kJupiterMoon},
        {kSaturnMoon, kSaturnMoon},
    };
    for (const Case& c : cases) {
        const auto situation = SituationAt(kDecember18At3, c.observer);
        TPlanetSelection moon(c.moon);
        TDynamicPlanet* body = moon.GetCachedObject(situation.get());
        ASSERT_NE(body, nullptr) << c.moon;
        const double radius = body->GetScaledRadius() * kMetresPerAU;
        const double metres = moon.GetDistanceFromObserver(situation.get());
        if (c.moon == c.observer)
            EXPECT_NEAR(metres / radius, 1.0, 0.01) << c.moon << " from its own ground";
        else
            EXPECT_GT(metres, 1.5 * radius) << c.moon << " seen from " << c.observer;
    }
}

// The Earth seen from its own ground is as far as the observer stands from its centre: the
// equatorial radius at the equator, the polar one at the pole, and the flattened ellipse's
// radius between them, each plus the elevation.
TEST_F(PlanetSelectionLookups, TheEarthUnderfootIsAsFarAsItsCentre) {
    constexpr double kEquatorKm = 6378.14, kFlattening = 0.0034, kElevation = 3.0;
    const double polar = kEquatorKm * (1.0 - kFlattening);
    const struct {
        double latitude, kilometres;
    } cases[] = {
        {0.0, kEquatorKm},
        {90.0, polar},
        {-90.0, polar},
        {45.0, std::hypot(kEquatorKm, polar) / std::sqrt(2.0)},
    };
    for (const auto& c : cases) {
        for (const double jd : {kDecember18At3, kDecember18At3 + 0.3}) {
            const auto situation = SituationAt(jd, kEarth);
            auto* here = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
            ASSERT_NE(here, nullptr);
            here->SetLatitude(c.latitude * kDegree, false);
            here->SetRange(kElevation);
            const double metres = TPlanetSelection(kEarth).GetDistanceFromObserver(situation.get());
            EXPECT_NEAR(metres, c.kilometres * 1000.0 + kElevation, 1.0) << c.latitude << " deg, JD " << jd;
        }
    }
}

// A moon underfoot too: its place comes through its planet's, seen at the planet's own light
// time in a later frame than the observer's place; the Moon under a lunar observer came some
// 34 km off, inside its own globe in the Info panel (1699 km), Phobos 400 m off.
TEST_F(PlanetSelectionLookups, AMoonUnderfootIsAsFarAsItsCentre) {
    constexpr int32_t kPhobos = 7;
    constexpr double kElevation = 3.0;
    for (const int32_t code : {kMoon, kPhobos, kJupiterMoon, kSaturnMoon}) {
        for (const double jd : {kDecember18At3, kDecember18At3 + 0.3}) {
            const auto situation = SituationAt(jd, code);
            auto* here = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
            ASSERT_NE(here, nullptr);
            here->SetLatitude(0.0, false);
            here->SetRange(kElevation);
            TPlanetSelection moon(code);
            TDynamicPlanet* body = moon.GetCachedObject(situation.get());
            ASSERT_NE(body, nullptr) << code;
            // As the frames do: the observer's place kept from the frame before, the planet seen
            // first in this one, at its own light time.
            TCartesian standing, toPlanet;
            situation->GetLocation()->GetPosition(kFrameEquatorOfDate, standing);
            situation->IncrementChangeCount();
            TPlanetSelection(body->GetParentBody()->GetOwnCode()).GetDirection(situation.get(), toPlanet, 0.0);
            const double expected = body->GetScaledRadius() * kMetresPerAU + kElevation;
            EXPECT_NEAR(moon.GetDistanceFromObserver(situation.get()), expected, 1.0) << code << ", JD " << jd;
        }
    }
}

// The Info panel asks for the body's light-time position before its distance, at every
// tick of a running clock: the distance must not take the instant that position was asked
// for, a tenth of a second early for the ground underfoot, which put the Earth 2 km too far.
// The positions themselves follow the clock, the Moon's asked tick after tick too.
TEST_F(PlanetSelectionLookups, TheEarthUnderfootKeepsItsDistanceAfterItsPositionIsAsked) {
    const auto situation = SituationAt(kDecember18At3, kEarth);
    auto* here = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(here, nullptr);
    here->SetLatitude(0.0, false);
    here->SetRange(3.0);
    TPlanetSelection earth(kEarth), moon(kMoon);
    TCartesian before;
    moon.GetPosition(before, situation.get());
    for (int tick = 1; tick <= 3; ++tick) {
        situation->GetTime()->AdvanceTo(kDecember18At3 + tick * 0.065 / 86400.0);
        TCartesian position;
        earth.GetPosition(position, situation.get());
        EXPECT_NEAR(earth.GetDistanceFromObserver(situation.get()), 6378143.0, 1.0) << "tick " << tick;
        // Some 2 km a tick along the Earth's orbit, give or take the Moon's 1 km/s.
        moon.GetPosition(position, situation.get());
        TCartesian moved;
        TCartesian::Subtract(moved, position, before);
        EXPECT_GT(moved.Length() * kMetresPerAU, 0.065 * 25e3) << "tick " << tick;
        EXPECT_LT(moved.Length() * kMetresPerAU, 0.065 * 35e3) << "tick " << tick;
        before = position;
    }
}

// Io is drawn dark at 3:00 UT on 2026 December 18 because it stands in Jupiter's shadow: an
// independent reckoning of the Galilean moons has it enter the shadow at about 2:02 UT, as
// seen from the Earth, and pass behind Jupiter's limb at about 3:09.
TEST_F(PlanetSelectionLookups, IoIsEclipsedByJupiterOnTheNightOf2026December18) {
    const struct {
        double hours;
        bool eclipsed;
    } cases[] = {{1.0, false}, {2.5, true}, {3.0, true}, {5.0, false}};
    for (const auto& c : cases) {
        const auto situation = SituationAt(kDecember18At3 + (c.hours - 3.0) / 24.0, kEarth);
        TPlanetSelection selection(kJupiterMoon);
        TDynamicPlanet* io = selection.GetCachedObject(situation.get());
        ASSERT_NE(io, nullptr);
        selection.GetVisualMagnitude(situation.get());   // brings the view values up to date
        bool eclipsed = !c.eclipsed;
        io->ComputeMagnitude(&eclipsed);
        EXPECT_EQ(eclipsed, c.eclipsed) << c.hours << " h UT";
    }
}

}  // namespace
