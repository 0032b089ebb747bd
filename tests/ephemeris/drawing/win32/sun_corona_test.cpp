// The corona around the eclipsed Sun, seen from the ground in the path of totality of 2024
// April 8 (25.3 N, 104.1 W at 18:18 UT): the corona's picture lights a ring around the
// Moon's dark disc; two hours later, with the eclipse over there, no corona is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "location/planet_location.h"
#include "tests/ephemeris/drawing/win32/body_scene_support.h"

namespace {

using namespace body_scene_test;

constexpr double kDegree = 0.017453292519943295;
constexpr double kTotality = 2460410.2625 + 69.2 / 86400.0;   // 18:18 UT as dynamical time
constexpr double kScale = 8000.0;   // pixels per radian: the Sun 37 px in radius, too large for its glare

class SunCorona : public BodySceneFrame {
protected:
    void SetUp() override {
        BodySceneFrame::SetUp();
        if (HasFatalFailure()) return;
        auto place = std::make_unique<TPlanetLocation>(kEarth);
        place->SetLatitude(25.3 * kDegree, true);
        place->SetLongitude(-104.1 * kDegree, false, true);
        situation->SetLocation(std::move(place));
        bodyHandler->last->fromLocation = true;
    }
    // How much of the Sun the Moon hides from the place at the instant (1: all of it).
    double Darkening(double jde) {
        situation->GetTime()->SetJulianDayTT(jde, false);
        TCartesian v;
        EXPECT_TRUE(PlaceFromLocation(*situation, kSunCode, v));
        EXPECT_TRUE(PlaceFromLocation(*situation, kMoon, v));
        TCartesian observer;
        situation->GetLocation()->GetPosition(kFrameEquatorOfDate, observer);
        double f = 0.0;
        Body(kMoon)->SolarEclipseFraction(f, observer, situation->GetTime()->GetJulianCenturiesTT(),
                                          situation->GetChangeCount());
        return f;
    }
};

TEST_F(SunCorona, TheEclipsedSunWearsItsCorona) {
    const struct {
        double jde;
        bool corona;
    } cases[] = {{kTotality, true}, {kTotality + 2.0 / 24.0, false}};
    for (const auto& c : cases) {
        const double f = Darkening(c.jde);
        if (c.corona) {
            ASSERT_GT(f, 0.8) << "the place lies in the path of totality";
        } else {
            ASSERT_LT(f, 0.75);
        }
        DrawLookingAt(c.jde, kSunCode, kScale, {kSunCode, kMoon});
        TDynamicPlanet* sun = Body(kSunCode);
        const double r = sun->screenRadius;
        ASSERT_GT(r, 10.0);
        const double cv = sun->screenV, ch = sun->screenH;
        // Beyond the limbs of both discs, inside the corona's reach (1.96 radii).
        int lit = 0;
        for (int i = 0; i < 8; ++i) {
            const double a = i * 45.0 * kDegree;
            if (At(cv + 1.4 * r * std::sin(a), ch + 1.4 * r * std::cos(a)).Sum() > 30) ++lit;
        }
        const Rgb beyond = At(cv + 2.6 * r, ch);
        if (c.corona) {
            EXPECT_EQ(lit, 8) << "a ring of corona all round";
            EXPECT_LT(At(cv, ch).Sum(), 100) << "the Moon's disc hides the Sun";
        } else {
            EXPECT_EQ(lit, 0);
            EXPECT_GT(At(cv, ch).Sum(), 300) << "the Sun's bright disc";
        }
        EXPECT_EQ(beyond.Sum(), 0) << "beyond the corona";
        delete scene;
        scene = nullptr;
    }
}

}  // namespace
