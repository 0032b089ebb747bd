// The localizer keeps what follows from the place while the time moves and applies the body's
// turn per instant: its frames must stay those made whole from the place's orientation and
// the clock's matrices, on a body that turns about a fixed pole (the Earth) and on one whose
// orientation is made whole (Mars), across places, instants and modes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ephemeris/dynamic/dynamic_vsop87_planet.h"
#include "foundation/foundation_commands.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/time/localizer.h"
#include "foundation/time/scenery_switch.h"
#include "location/planet_location.h"
#include "tests/ephemeris/dynamic_test_support.h"

namespace {

using dynamic_test::kDegrees;

constexpr int32_t kModes[] = {cmd_OrientLocal, cmd_OrientEquatorial, cmd_OrientEcliptic, cmd_OrientGalactic,
                              cmd_OrientSupergalactic};
constexpr int32_t kMatrixFrames[] = {kFrameLocal, kFrameGalactic, kFrameEclipticOfDate, kFrameJ2000,
                                     kFrameEquatorOfDate, kFrameSupergalactic};

int32_t ModeFrame(int32_t mode) {
    switch (mode) {
        case cmd_OrientEquatorial: return kFrameEquatorOfDate;
        case cmd_OrientEcliptic: return kFrameEclipticOfDate;
        case cmd_OrientGalactic: return kFrameGalactic;
        case cmd_OrientSupergalactic: return kFrameSupergalactic;
        default: return kFrameLocal;
    }
}

TMatrix3x3 Product(const TMatrix3x3& a, const TMatrix3x3& b) {
    TMatrix3x3 p;
    p.SetProduct(a, b);
    return p;
}

TMatrix3x3 Transposed(const TMatrix3x3& m) {
    TMatrix3x3 t;
    t.SetTranspose(m);
    return t;
}

// Frame f → local horizon, made whole from the place's orientation O (J2000 → local) and the
// clock's P and E.
TMatrix3x3 WholeLocal(int32_t frame, const TMatrix3x3& o, const TMatrix3x3& p, const TMatrix3x3& e) {
    TMatrix3x3 s;
    GetSupergalacticMatrix(s);
    switch (frame) {
        case kFrameGalactic: return Product(o, kGalacticToEquatorial);
        case kFrameEclipticOfDate: return Product(Product(o, p), e);
        case kFrameJ2000: return o;
        case kFrameEquatorOfDate: return Product(o, p);
        case kFrameSupergalactic: return Product(o, s);
        default: return kIdentityMatrix;
    }
}

// Frame f → the mode's frame: through the local horizon, the mode's own frame the identity.
TMatrix3x3 Whole(int32_t mode, int32_t frame, const TMatrix3x3& o, const TMatrix3x3& p, const TMatrix3x3& e) {
    const int32_t base = ModeFrame(mode);
    if (frame == base) return kIdentityMatrix;
    return Product(Transposed(WholeLocal(base, o, p, e)), WholeLocal(frame, o, p, e));
}

void ExpectNear(const TMatrix3x3& got, const TMatrix3x3& want, double tolerance, const std::string& what) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(got.m[i][j], want.m[i][j], tolerance) << what << " [" << i << j << "]";
}

struct Sky {
    Sky() {
        system.situation.GetTime()->SetJulianDayTT(2460000.5, false);
        system.Add<TDynamicEarth>(system.root, 4, 1, dynamic_test::Elements(1.0, 0.0, 628.3185307179587));
        TDynamicPlanet* mars = system.Add(system.root, 6, 1, dynamic_test::Elements(1.52, 0.09, 334.0, 1.0));
        mars->GetStaticBody()->SetPoleDirection(52.8865 * kDegrees, 317.68143 * kDegrees);
    }
    dynamic_test::SolarSystem system;
};

struct Place {
    double longitude, latitude;   // degrees
};

}  // namespace

TEST(TurningFrames, KeptAndTurnedFramesMatchAWholeRebuild) {
    constexpr Place kPlaces[] = {{0.0, 51.4769}, {-120.5, -33.9}, {172.0, 89.95}, {35.0, 0.0}};
    // Seconds apart (the clock's slow matrices kept), hours, and years.
    constexpr double kInstants[] = {2460000.5, 2460000.5 + 40.0 / 86400.0, 2460000.5 + 0.003, 2460000.5 + 0.37,
                                    2460000.5 + 0.371, 2451545.0 - 9000.25};
    const TCartesian v{0.36, -0.48, 0.8};
    for (int32_t body : {4, 6}) {
        Sky sky;
        TSituation& situation = sky.system.situation;
        situation.SetLocation(std::make_unique<TPlanetLocation>(body));
        auto* location = dynamic_cast<TPlanetLocation*>(situation.GetLocation());
        ASSERT_NE(location, nullptr);
        TMatrix3x3 unusedPlace, unusedRest;
        double unusedTurn = 0.0;
        // The Earth's orientation splits; Mars's pole moves, so it is made whole.
        EXPECT_EQ(location->GetTurningOrientation(unusedPlace, unusedTurn, unusedRest), body == 4);
        TLocalizer& localizer = *situation.GetLocalizer();
        for (int32_t mode : kModes) {
            localizer.SetMode(mode);
            for (const Place& place : kPlaces) {
                location->SetLongitude(place.longitude * kDegrees, false, false);
                location->SetLatitude(place.latitude * kDegrees, false);
                for (double day : kInstants) {
                    situation.GetTime()->SetJulianDay(day, false);
                    const std::string what = "body " + std::to_string(body) + " mode " + std::to_string(mode) +
                                             " at (" + std::to_string(place.longitude) + ", " +
                                             std::to_string(place.latitude) + ") day " + std::to_string(day);
                    TMatrix3x3 o, p, e;
                    location->GetOrientation(o);
                    situation.GetTime()->GetPrecessionNutationMatrix(p, true);
                    situation.GetTime()->GetEclipticToEquatorMatrix(e);
                    for (int32_t frame : kMatrixFrames) {
                        TMatrix3x3 got;
                        localizer.GetFrameMatrix(frame, got);
                        ExpectNear(got, Whole(mode, frame, o, p, e), 1e-12, what + " frame " + std::to_string(frame));
                    }
                    // A conversion between two frames that both turn with the place; the
                    // galactic mode goes through the galactic matrix, orthogonal to about 1e-8.
                    const double through = mode == cmd_OrientGalactic ? 3e-8 : 1e-12;
                    TCartesian got, want;
                    localizer.Convert(kFrameEquatorOfDate, kFrameJ2000, v, got);
                    TMatrix3x3::Times(want, p, v);
                    EXPECT_NEAR(got.x, want.x, through) << what;
                    EXPECT_NEAR(got.y, want.y, through) << what;
                    EXPECT_NEAR(got.z, want.z, through) << what;
                    localizer.Convert(kFrameGalactic, kFrameLocal, v, got);
                    TMatrix3x3::Times(want, WholeLocal(kFrameGalactic, o, p, e), v);
                    EXPECT_NEAR(got.x, want.x, 1e-12) << what;
                    EXPECT_NEAR(got.y, want.y, 1e-12) << what;
                    EXPECT_NEAR(got.z, want.z, 1e-12) << what;
                }
            }
        }
        localizer.SetMode(cmd_OrientLocal);
    }
    ApplySceneryToLocation(nullptr, false);
}
