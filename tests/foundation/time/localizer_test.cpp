/*
 * Exercises the localizer, which turns vectors between numbered frames by way of a base frame
 * chosen by the orientation mode. Each test builds one on a fake situation, whose clock and
 * location supply the rotations and whose broadcaster delivers commands and change messages. A
 * time or location message only marks the frames stale; the next conversion that needs them
 * rebuilds them. The tests therefore set the clock first, send the message next and convert last.
 * Expected results come from the clock's and location's own matrices, from round trips and from a
 * published example.
 */
#include "foundation/time/localizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/preferences/time_preferences.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/time/flowing_time.h"
#include "location/location.h"
#include "foundation/time/scenery_switch.h"
#include "foundation/time/location_time.h"
#include "foundation/time/clock_owner.h"
#include "tests/foundation/time/clock_test_support.h"
#include "tests/foundation/time/fake_situation.h"
#include "support/angle_units.h"

namespace {

using clock_test::Recorder;

using caelix_test::kDegree;
// The order matters: local comes first because other tests take it as the reference and as index
// 0, and frameOf below is matched to this list by position.
constexpr int32_t kModes[] = {cmd_OrientLocal, cmd_OrientEquatorial, cmd_OrientEcliptic, cmd_OrientGalactic,
                              cmd_OrientSupergalactic};
// As the tests use them: 1 horizon, 2 galactic, 3 ecliptic of date, 4 J2000 equator, 5 true
// equator of date, 6 the base frame itself, 7 supergalactic.
constexpr int32_t kFrames[] = {1, 2, 3, 4, 5, 6, 7};

// A place whose horizon is turned well away from the equator: latitude 50°, local sidereal
// time 1.3 rad.
class TiltedLocation : public TLocation {
protected:
    // The spin acts first and the 40° tilt (90 - 50) second; swapped, they would give another
    // horizon. Nothing here reads the clock, so this orientation stays put when a test changes the
    // day.
    void ComputeOrientation(TMatrix3x3& out) override {
        TMatrix3x3 spin, tilt;
        spin.SetRotationAboutAxis(1.3, 0);
        tilt.SetRotationAboutAxis((90.0 - 50.0) * kDegree, 2);
        out.SetProduct(tilt, spin);
    }
};

using FakeSituation = clock_test::FakeSituation<TiltedLocation>;

TCartesian FromRaDec(double raDegrees, double decDegrees) {
    const double a = raDegrees * kDegree;
    const double d = decDegrees * kDegree;
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}

void ExpectNear(const TCartesian& a, const TCartesian& b, double tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Exact equality, for results that must be a plain copy or must not have been written at all.
void ExpectSame(const TCartesian& a, const TCartesian& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

// kGalacticToEquatorial is orthogonal only to about 1e-8 (its elements are stored to that
// precision), so every path through the galactic matrix and back is held to that; all the
// other rotations are exact to rounding.
constexpr double kExact = 1e-14;
constexpr double kThroughGalactic = 3e-8;

// Galactic mode loosens every pair, even 4 to 5, because the base frame is then galactic and both
// legs pass through that matrix. In other modes only conversions that start or end in frame 2 do.
double Tolerance(int32_t mode, int32_t from, int32_t to) {
    return mode == cmd_OrientGalactic || from == 2 || to == 2 ? kThroughGalactic : kExact;
}

class LocalizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences outlive a test, so a default mode set by one test would otherwise decide the
        // starting mode of the next localizer.
        ResetTimePreferences();
        // Comes before the day is set, since tests read the clock's matrices straight after
        // SetJulianDay.
        situation.clock.DisableDeferredJumps();
        situation.clock.SetJulianDay(2460000.5, false);
    }
    // The horizon editing state lives outside the fixture, so it is cleared here to keep it from
    // reaching the next test.
    void TearDown() override { ApplySceneryToLocation(nullptr, false); }

    FakeSituation situation;
    // Of unit length (0.1296 + 0.2304 + 0.64 = 1), with three different non-zero components, so a
    // swapped axis or a lost sign changes the result.
    const TCartesian v{0.36, -0.48, 0.8};
};

TEST_F(LocalizerTest, StartsStaleInThePreferredModeAndListensToTheSituation) {
    SetDefaultOrientationMode(cmd_OrientGalactic);
    TLocalizer localizer(&situation);
    // Resetting before the mode is read shows that the localizer took its mode when it was built
    // and does not look the preference up again.
    ResetTimePreferences();
    EXPECT_EQ(localizer.GetMode(), cmd_OrientGalactic);
    EXPECT_TRUE(localizer.IsStale());
    EXPECT_EQ(localizer.GetChangeCount(), 1);
    EXPECT_TRUE(situation.broadcaster.ContainsListener(&localizer));
}

TEST_F(LocalizerTest, RoundTripsBetweenEveryPairOfFramesInEveryMode) {
    TLocalizer localizer(&situation);
    for (int32_t mode : kModes) {
        localizer.SetMode(mode);
        for (int32_t from : kFrames) {
            for (int32_t to : kFrames) {
                TCartesian there, back;
                localizer.Convert(from, to, v, there);
                localizer.Convert(to, from, there, back);
                ExpectNear(back, v, Tolerance(mode, from, to));
                // A rotation keeps length; this catches a scaling that the way back would undo
                // unnoticed.
                EXPECT_NEAR(there.Length(), 1.0, Tolerance(mode, from, to));
            }
            TCartesian same;
            localizer.Convert(from, from, v, same);
            ExpectNear(same, v, Tolerance(mode, from, from));
        }
    }
}

// The frames mean the same whatever the orientation: a conversion between two sky frames
// does not depend on the mode.
TEST_F(LocalizerTest, ConversionsBetweenSkyFramesDoNotDependOnTheMode) {
    TLocalizer localizer(&situation);
    std::vector<TCartesian> reference;
    for (int32_t mode : kModes) {
        localizer.SetMode(mode);
        size_t k = 0;
        // Frame 6 is left out because it is the base frame and so does follow the mode. The
        // remaining six give 36 pairs, which the first mode stores and k walks through again for
        // each later mode.
        for (int32_t from : {1, 2, 3, 4, 5, 7}) {
            for (int32_t to : {1, 2, 3, 4, 5, 7}) {
                TCartesian out;
                localizer.Convert(from, to, v, out);
                if (mode == cmd_OrientLocal)
                    reference.push_back(out);
                else
                    ExpectNear(out, reference[k], Tolerance(mode, from, to));
                ++k;
            }
        }
    }
}

TEST_F(LocalizerTest, FramesAreTheClockAndLocationRotations) {
    TLocalizer localizer(&situation);
    TMatrix3x3 p, o;
    situation.clock.GetPrecessionNutationMatrix(p, false);   // J2000 → true equator of date
    situation.location.GetOrientation(o);
    for (int32_t mode : kModes) {
        localizer.SetMode(mode);
        TCartesian out, expected;
        localizer.Convert(4, 2, v, out);
        // The constant leads from galactic to equatorial, so going from 4 to 2 takes its
        // transpose, which is the inverse of a rotation.
        TMatrix3x3::TransposeTimes(expected, kGalacticToEquatorial, v);
        ExpectNear(out, expected, Tolerance(mode, 4, 2));
        localizer.Convert(4, 5, v, out);
        TMatrix3x3::Times(expected, p, v);
        ExpectNear(out, expected, Tolerance(mode, 4, 5));
        localizer.Convert(4, 1, v, out);
        // The location's orientation applies to J2000 vectors directly; precession and nutation
        // are not multiplied in as a separate step.
        TMatrix3x3::Times(expected, o, v);
        ExpectNear(out, expected, Tolerance(mode, 4, 1));
    }
}

TEST_F(LocalizerTest, TheModeFrameIsTheIdentity) {
    TLocalizer localizer(&situation);
    const int32_t frameOf[] = {1, 5, 3, 2, 7};
    for (int i = 0; i < 5; ++i) {
        // The Orientation commands reach the localizer through the situation.
        TMessage command(kModes[i], 0, 0);
        situation.broadcaster.SendToListeners(&command);
        EXPECT_EQ(localizer.GetMode(), kModes[i]);
        EXPECT_EQ(localizer.CurrentFrame(), frameOf[i]);
        EXPECT_EQ(localizer.IsLocalMode(), i == 0);
        TCartesian out;
        localizer.ToBaseFrame(frameOf[i], v, out);
        // Exact, so the mode's own frame must pass a vector through without even rounding error.
        ExpectSame(out, v);
        localizer.FromBaseFrame(frameOf[i], v, out);
        ExpectSame(out, v);
        TMatrix3x3 m;
        localizer.GetFrameMatrix(frameOf[i], m);
        EXPECT_TRUE(m.IsApproxEqual(kIdentityMatrix));
    }
}

TEST_F(LocalizerTest, FrameSixIsTheIdentityAndUnknownFramesChangeNothing) {
    TLocalizer localizer(&situation);
    localizer.SetMode(cmd_OrientEcliptic);
    TMatrix3x3 m;
    localizer.GetFrameMatrix(6, m);
    EXPECT_TRUE(m.IsApproxEqual(kIdentityMatrix));
    // No rotation has elements of 9, so any write to the matrix would show.
    const TMatrix3x3 marker(9, 9, 9, 9, 9, 9, 9, 9, 9);
    for (int32_t bad : {0, 8, -1}) {
        m = marker;
        localizer.GetFrameMatrix(bad, m);
        EXPECT_TRUE(m.IsApproxEqual(marker));
        const TCartesian untouched(7, 7, 7);
        TCartesian out = untouched;
        localizer.ToBaseFrame(bad, v, out);
        ExpectSame(out, untouched);
        localizer.FromBaseFrame(bad, v, out);
        ExpectSame(out, untouched);
        localizer.Convert(bad, 4, v, out);
        ExpectSame(out, untouched);
        // Here the first leg is valid and only the target is unknown, so a half-finished result in
        // the base frame must not leak into the output either.
        localizer.Convert(4, bad, v, out);
        ExpectSame(out, untouched);
    }
}

TEST_F(LocalizerTest, ForwardAndInverseMatchTheFramesAndUndoEachOther) {
    TLocalizer localizer(&situation);
    for (int32_t mode : kModes) {
        localizer.SetMode(mode);
        TCartesian w = v;
        localizer.ApplyForward(w);
        TCartesian viaFrames;
        localizer.Convert(4, 5, v, viaFrames);
        // Held to kExact even in galactic mode: the error of that matrix has to be the same on
        // both routes and cancel. The way back takes the looser tolerance, because there the error
        // remains.
        ExpectNear(w, viaFrames, kExact);
        localizer.ApplyInverse(w);
        ExpectNear(w, v, Tolerance(mode, 4, 5));
    }
}

TEST_F(LocalizerTest, EclipticOfDateMatchesTheClocksMatrix) {
    TLocalizer localizer(&situation);
    TMatrix3x3 e;
    situation.clock.GetEclipticToEquatorMatrix(e);
    TCartesian w = v, expected;
    localizer.EclipticToEquatorOfDate(w);
    TMatrix3x3::Times(expected, e, v);
    // Exact, since both sides multiply the same vector by the same matrix; the route through the
    // base frame further down is allowed rounding.
    ExpectSame(w, expected);
    localizer.EquatorToEclipticOfDate(w);
    ExpectNear(w, v, 1e-15);
    // And it is frame 3 seen from frame 5.
    localizer.Convert(3, 5, v, w);
    ExpectNear(w, expected, 1e-15);
}

// Storing a body's position converts from the ecliptic at every instant: that reads the clock
// alone and must not make the frames again.
TEST_F(LocalizerTest, EclipticConversionsLeaveStaleFramesStale) {
    TLocalizer localizer(&situation);
    TMatrix3x3 unused;
    // A new localizer starts stale, so the frames are made once here; otherwise the staleness
    // checked below would not come from the time change.
    localizer.GetFrameMatrix(kFrameJ2000, unused);
    situation.clock.SetJulianDay(2460000.75, false);
    TMessage changed(msg_TimeChanged, 0, 0);
    situation.broadcaster.SendToListeners(&changed);
    ASSERT_TRUE(localizer.IsStale());
    Recorder rebuilt;
    localizer.AttachListener(&rebuilt);
    TCartesian w = v;
    localizer.EclipticToEquatorOfDate(w);
    localizer.EquatorToEclipticOfDate(w);
    EXPECT_TRUE(localizer.IsStale());
    EXPECT_EQ(rebuilt.Count(msg_FramesRebuilt), 0);
    ExpectNear(w, v, 1e-15);
}

TEST_F(LocalizerTest, SetModeAnnouncesTheChangeAndLeavesHorizonEditing) {
    TLocalizer localizer(&situation);
    Recorder recorder;
    localizer.AttachListener(&recorder);
    ApplySceneryToLocation(&situation, true);
    // Messages go out only for a real change, so this step relies on the reset preferences
    // starting in another mode than equatorial. The recorder checks their order as well: listeners
    // hear of the change before the frames go stale and again once it is done.
    localizer.SetMode(cmd_OrientEquatorial);
    EXPECT_EQ(recorder.numbers, (std::vector<int32_t>{msg_OrientationChanging, msg_FramesStale,
                                                      msg_OrientationChanged}));
    EXPECT_FALSE(IsHorizonEditing());

    recorder.numbers.clear();
    localizer.SetMode(cmd_OrientEquatorial);
    EXPECT_TRUE(recorder.numbers.empty());

    ApplySceneryToLocation(&situation, true);
    // Going to the local mode sends the same three messages but keeps horizon editing on, while
    // the switch to equatorial above ended it.
    localizer.SetMode(cmd_OrientLocal);
    EXPECT_TRUE(IsHorizonEditing());
    EXPECT_EQ(recorder.numbers.size(), 3u);
}

TEST_F(LocalizerTest, ATimeChangeRebuildsOnceOnTheNextUse) {
    TLocalizer localizer(&situation);
    Recorder recorder;
    localizer.AttachListener(&recorder);
    TCartesian before, after, out;
    localizer.Convert(4, 5, v, before);
    EXPECT_FALSE(localizer.IsStale());
    // Drops the messages of the first build, so the count of rebuilds below covers only what
    // follows the time change.
    recorder.numbers.clear();

    // The situation relays its clock's 9700; here the broadcaster plays the relay.
    situation.clock.SetJulianDay(2460000.5 + 365.25 * 30, false);
    TMessage changed(msg_TimeChanged, 0, 0);
    situation.broadcaster.SendToListeners(&changed);
    EXPECT_TRUE(localizer.IsStale());
    EXPECT_EQ(recorder.numbers, std::vector<int32_t>{msg_FramesStale});
    localizer.Convert(4, 5, v, after);
    localizer.Convert(1, 7, v, out);
    EXPECT_EQ(recorder.Count(msg_FramesRebuilt), 1);
    // At about 50.29" a year, 30 years make some 1509", or 0.0073 rad, far above the threshold.
    EXPECT_GT(std::fabs(after.x - before.x) + std::fabs(after.y - before.y), 1e-4);   // 30 years of precession

    TMessage other(12345, 0, 0);
    situation.broadcaster.SendToListeners(&other);
    EXPECT_FALSE(localizer.IsStale());
    // The location itself is unchanged: the message alone is enough to make the frames stale.
    TMessage moved(msg_LocationChanged, 0, 0);
    situation.broadcaster.SendToListeners(&moved);
    EXPECT_TRUE(localizer.IsStale());
}

TEST_F(LocalizerTest, AnInvalidModeFallsBackToLocal) {
    // Each round takes a fresh localizer and makes a different query the first call after the bad
    // mode, so none can lean on another having put the mode right. GetMode comes last for the same
    // reason.
    for (int which = 0; which < 3; ++which) {
        TLocalizer localizer(&situation);
        localizer.SetMode(1234);
        if (which == 0) {
            EXPECT_TRUE(localizer.IsLocalMode());
        }
        if (which == 1) {
            EXPECT_EQ(localizer.CurrentFrame(), 1);
        }
        if (which == 2) {
            TCartesian out;
            localizer.ToBaseFrame(1, v, out);
            ExpectSame(out, v);
        }
        EXPECT_EQ(localizer.GetMode(), cmd_OrientLocal);
    }
}

TEST_F(LocalizerTest, SupergalacticPoleIsTheZAxisAndTheMatrixIsARotation) {
    TLocalizer localizer(&situation);
    // Right ascension 4.9524 rad (283.754°) and declination 0.2742 rad (15.709°) in J2000, which
    // must land on the z axis in frame 7.
    const TCartesian pole(std::cos(0.27417277282025954) * std::cos(4.952444821092111),
                          std::cos(0.27417277282025954) * std::sin(4.952444821092111),
                          std::sin(0.27417277282025954));
    for (int32_t mode : kModes) {
        localizer.SetMode(mode);
        TCartesian out;
        localizer.Convert(4, 7, pole, out);
        ExpectNear(out, TCartesian(0, 0, 1), 2e-6);
    }
    TMatrix3x3 s, sst;
    GetSupergalacticMatrix(s);
    TMatrix3x3 st;
    st.SetTranspose(s);
    // The product with the transpose is the identity only if the rows have unit length and stand
    // at right angles. Unlike the galactic matrix, this one is held to rounding error.
    sst.SetProduct(s, st);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(sst.m[i][j], i == j ? 1.0 : 0.0, 1e-15);
}

// Meeus, example 21.b: θ Persei, J2000 place with its proper motion applied, to the mean
// equator and equinox of 2028 November 13.19. The mean ecliptic of date (frame 3) turned
// by the mean obliquity gives the mean equator of date, with the nutation cancelled.
TEST_F(LocalizerTest, ThetaPerseiReachesTheMeanEquatorOf2028) {
    situation.clock.SetJulianDay(2462088.69, false);
    TLocalizer localizer(&situation);
    TCartesian ecliptic;
    localizer.Convert(4, 3, FromRaDec(41.054063, 49.227750), ecliptic);
    TMatrix3x3 toEquator;
    // Ecliptic and equator share the x axis, which points to the equinox, so a turn by the
    // obliquity about it leads from one to the other. The obliquity must be that of the day set
    // above.
    toEquator.SetRotationAboutAxis(-situation.clock.GetEarthOrientation().MeanObliquity(), 2);
    TCartesian q;
    TMatrix3x3::Times(q, toEquator, ecliptic);
    const double ra = std::atan2(q.y, q.x) / kDegree;
    const double dec = std::asin(q.z) / kDegree;
    // The tolerance of 2e-6° is about 0.007", close to the last decimal of the quoted place.
    EXPECT_NEAR(ra, 41.547214, 2e-6);
    EXPECT_NEAR(dec, 49.348483, 2e-6);
}

}  // namespace
