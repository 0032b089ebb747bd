#include "scene/view/projector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "app/product/product.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "tests/foundation/time/fake_situation.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/message_recorder.h"
#include "support/angle_units.h"
#include "tests/support/stub_edition.h"

namespace {

using caelix_test::kDegree;
constexpr int32_t kKinds[] = {kProjectionFlat, kProjectionMirrorLeftRight, kProjectionMirrorTopBottom,
                              kProjectionMirrorBoth};

// A horizon turned well away from the equator (latitude 50, sidereal time 1.3 rad), so that
// every frame differs from every other.
class TiltedLocation : public TLocation {
protected:
    void ComputeOrientation(TMatrix3x3& out) override {
        TMatrix3x3 spin, tilt;
        spin.SetRotationAboutAxis(1.3, 0);
        tilt.SetRotationAboutAxis(40.0 * kDegree, 2);
        out.SetProduct(tilt, spin);
    }
};

// An edition by its letter, for the centring and framing rules.
class Edition : public test_support::StubEdition {
public:
    bool AllowsLoweredHorizon() const override { return lowered; }
    bool lowered = true;
};
Edition gEdition;

class Ground : public THorizonGround {
public:
    bool StandsOnShownGround(double& elevation) override {
        elevation = metres;
        return shown;
    }
    bool shown = true;
    double metres = 0.0;
};

TCartesian Direction(double longitude, double latitude) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(longitude, latitude, 1.0));
    return v;
}

double Angle(const TCartesian& a, const TCartesian& b) { return AngleBetween(a, b, false); }

double Distance(FPoint a, FPoint b) { return std::hypot(double(a.v) - b.v, double(a.h) - b.h); }

class Projector : public testing::Test {
protected:
    void SetUp() override {
        mSaved = GetScenePreferences();
        GetScenePreferences() = TScenePreferences();
        mLocalizer = std::make_unique<TLocalizer>(&mSituation);
        mLocalizer->SetMode(cmd_OrientLocal);
    }
    void TearDown() override {
        GetScenePreferences() = mSaved;
        InstallFoundationServices(mSavedFoundation);
    }
    static void UseEdition(char letter, bool lowered) {
        gEdition.letter = letter;
        gEdition.lowered = lowered;
        test_support::SwapProductIdentityFinder([](bool) -> TProductIdentity* { return &gEdition; });
    }
    std::unique_ptr<TProjector> Make(int32_t kind, int32_t height = 540, int32_t width = 745, double latitude = 0.2,
                                     double longitude = 1.0, double scale = -1.0) {
        return MakeProjector(kind, VPoint{height, width}, latitude, longitude, scale, mLocalizer.get());
    }

    clock_test::FakeSituation<TiltedLocation> mSituation;
    std::unique_ptr<TLocalizer> mLocalizer;
    TScenePreferences mSaved;
    const TFoundationServices mSavedFoundation = FoundationServices();
};

// ---- scales ----

TEST_F(Projector, PaneScaleLimitsAndRim) {
    auto p = Make(kProjectionFlat);
    EXPECT_NEAR(p->GetPaneScale(), 426.85, 0.005);
    EXPECT_EQ(p->GetScale(), p->GetPaneScale());   // -1 at construction
    EXPECT_EQ(p->GetScaleWhole(), 426);
    EXPECT_DOUBLE_EQ(p->GetRimRadius(), p->GetScale() * 20.0 / 9.0);
    EXPECT_DOUBLE_EQ(p->GetInverseScale(), 1.0 / p->GetScale());

    struct Case {
        double asked;
        double expected;
        bool changed;
    } cases[] = {{1e9, 71582788.0, true}, {71582788.0, 71582788.0, true}, {1000.0, 1000.0, false},
                 {100.0, p->GetPaneScale(), true}, {std::numeric_limits<double>::quiet_NaN(), p->GetPaneScale(), true}};
    for (const Case& c : cases) {
        double s = c.asked;
        EXPECT_EQ(p->LimitScale(s), c.changed) << c.asked;
        EXPECT_EQ(s, c.expected) << c.asked;
        p->SetScale(c.asked, true);
        EXPECT_EQ(p->GetScale(), c.expected) << c.asked;
    }
    p->SetScale(100.0, false);   // unlimited
    EXPECT_EQ(p->GetScale(), 100.0);

    // The whole-sky zoom lets the sky circle fit the smaller side; -1 still means the pane scale.
    GetScenePreferences().wholeSkyZoom = true;
    EXPECT_DOUBLE_EQ(p->GetZoomScale(), 540 * 0.23);
    p->SetScale(10.0, true);
    EXPECT_DOUBLE_EQ(p->GetScale(), 540 * 0.23);
    p->SetScale(-1.0, true);
    EXPECT_EQ(p->GetScale(), p->GetPaneScale());
}

TEST_F(Projector, EveryScaleChangeIsAnnouncedAndRenewsTheMagnitudeLimit) {
    auto p = Make(kProjectionFlat);
    caelix_test::MessageRecorder heard;
    p->AttachListener(&heard);
    p->SetScale(100.0, true);   // limited: still announced
    p->SetScale(1000.0, true);
    EXPECT_EQ(heard.Count(msg_ScaleChanged), 2);

    // 700 stars on the reference pane: a hemisphere or more gives 4.62.
    p->SetScale(10.0, false);
    EXPECT_EQ(p->GetAutoMagnitudeLimit(false), 462);
    p->SetScale(745.0 / (100.0 * kDegree), false);
    EXPECT_EQ(p->GetAutoMagnitudeLimit(false), 562);
    p->SetScale(4268.5, false);
    EXPECT_EQ(p->GetAutoMagnitudeLimit(false), 1002);
    // Printing at a larger scale keeps the screen's limit through the magnitude scale.
    p->SetScaleWithMagnitudeScale(40000.0, 10.0, false);
    EXPECT_EQ(p->GetAutoMagnitudeLimit(true), 462);
    EXPECT_GT(p->GetAutoMagnitudeLimit(false), 1002);
}

// ---- the projection itself ----

TEST_F(Projector, AxisRightAngleAndOppositeOfEveryKind) {
    for (int32_t kind : kKinds) {
        auto p = Make(kind);
        const FPoint centre = p->GetCentre();
        FPoint point;
        TCartesian view(0.0, 0.0, 1.0);
        EXPECT_TRUE(p->ProjectViewToFPoint(view, point));
        EXPECT_EQ(point, centre);
        // 90 degrees off the axis: twice the scale away, still visible.
        for (const TCartesian& side : {TCartesian(1, 0, 0), TCartesian(0, 1, 0), TCartesian(0, -1, 0)}) {
            EXPECT_TRUE(p->ProjectViewToFPoint(side, point));
            EXPECT_NEAR(Distance(point, centre), 2.0 * p->GetScale(), 1e-3);
        }
        // Just past the rim depth, and the direction opposite the axis: written, not visible.
        EXPECT_FALSE(p->ProjectViewToFPoint(TCartesian(0.99, 0.0, -0.11), point));
        EXPECT_FALSE(p->ProjectViewToFPoint(TCartesian(0.0, 0.0, -1.0), point));
        EXPECT_TRUE(std::isfinite(point.v) && std::isfinite(point.h));
    }
}

TEST_F(Projector, ScreenAxesAndMirrors) {
    // Screen down is decreasing latitude on the axis' meridian, screen left increasing
    // longitude; the mirrored kinds swap those sides.
    const TCartesian down(0.3, 0.0, 0.95), left(0.0, 0.3, 0.95);
    struct Case {
        int32_t kind;
        bool downBelow, leftLeft;
    } cases[] = {{kProjectionFlat, true, true},
                 {kProjectionMirrorLeftRight, true, false},
                 {kProjectionMirrorTopBottom, false, true},
                 {kProjectionMirrorBoth, false, false}};
    for (const Case& c : cases) {
        auto p = Make(c.kind);
        FPoint a, b;
        p->ProjectViewToFPoint(down, a);
        p->ProjectViewToFPoint(left, b);
        EXPECT_EQ(a.v > p->GetCentre().v, c.downBelow) << c.kind;
        EXPECT_EQ(b.h < p->GetCentre().h, c.leftLeft) << c.kind;
        EXPECT_EQ(p->GetKind(), c.kind);
        EXPECT_TRUE(p->IsFlat());
    }
}

TEST_F(Projector, RimIsInclusiveAndUnprojectingBeyondItFails) {
    for (int32_t kind : kKinds) {
        auto p = Make(kind);
        const FPoint c = p->GetCentre();
        TCartesian v;
        ASSERT_TRUE(p->UnprojectInsideRim(c, v));
        EXPECT_NEAR(v.z, 1.0, 1e-12);
        // Along the horizontal through the centre, where the float coordinate is exact.
        p->SetScale(450.0, false);
        const double rim = p->GetRimRadius();   // 1000 pixels
        ASSERT_DOUBLE_EQ(rim, 1000.0);
        const FPoint onRim{p->GetCentre().v, float(p->GetCentre().h + rim)};
        EXPECT_TRUE(p->IsInsideRim(onRim));
        EXPECT_TRUE(p->IsWithinSkyArea(onRim.h, onRim.v));
        TCartesian out(7, 7, 7);
        EXPECT_TRUE(p->UnprojectToFrame(kFrameLocal, onRim, out));
        EXPECT_NEAR(out.Length(), 1.0, 1e-12);
        const FPoint beyond{onRim.v, onRim.h + 1.0f};
        EXPECT_FALSE(p->IsInsideRim(beyond));
        out = TCartesian(7, 7, 7);
        EXPECT_FALSE(p->UnprojectToFrame(kFrameLocal, beyond, out));
        EXPECT_FALSE(p->UnprojectToBaseFrame(beyond, out));
        EXPECT_EQ(out.x, 7.0);   // untouched
        EXPECT_FALSE(p->UnprojectFPointToFrame(kFrameLocal, beyond.h, beyond.v, out));
        // The rim lies about 96 degrees from the axis.
        p->UnprojectToView(onRim, v);
        EXPECT_NEAR(std::acos(v.z) / kDegree, 96.0, 0.05);
    }
}

// Screen -> sky -> screen for every kind, frame and orientation mode, over random points of
// the sky circle; and sky -> screen -> sky over random directions of the whole sphere.
TEST_F(Projector, RoundTripsOfEveryKindFrameAndMode) {
    for (int32_t mode : {cmd_OrientLocal, cmd_OrientEquatorial, cmd_OrientGalactic}) {
        mLocalizer->SetMode(mode);
        uint32_t seed = 20261215u + uint32_t(mode);
        for (int32_t kind : kKinds) {
            auto p = Make(kind, 540, 745, 0.7, 2.0, 300.0);
            for (int32_t frame = 1; frame <= 7; ++frame) {
                for (int i = 0; i < 200; ++i) {
                    const FPoint start{float(RandomUnit(seed) * 1200.0 - 300.0), float(RandomUnit(seed) * 1400.0 - 300.0)};
                    TCartesian sky;
                    if (!p->UnprojectToFrame(frame, start, sky)) {
                        EXPECT_FALSE(p->IsInsideRim(start));
                        continue;
                    }
                    EXPECT_NEAR(sky.Length(), 1.0, 1e-8);   // the galactic rotation is not exactly orthogonal
                    FPoint back;
                    EXPECT_TRUE(p->ProjectFromFrame(frame, sky, back));
                    ASSERT_LT(Distance(start, back), 2e-3) << kind << " frame " << frame;
                }
                for (int i = 0; i < 200; ++i) {
                    const double z = RandomUnit(seed) * 2.0 - 1.0;
                    const double lon = RandomUnit(seed) * 2.0 * kAnglePi;
                    const double r = std::sqrt(1.0 - z * z);
                    const TCartesian sky(r * std::cos(lon), r * std::sin(lon), z);
                    TCartesian view = sky;
                    p->TransformToView(frame, view);
                    FPoint point;
                    EXPECT_EQ(p->ProjectFromFrame(frame, sky, point), view.z >= -0.1);
                    if (view.z < -0.9) continue;   // too far out for float pixels to hold the direction
                    TCartesian back;
                    p->UnprojectFPointToFrame(frame, point, back);
                    // A float pixel is about 1e-7 of the distance from the centre.
                    ASSERT_LT(Angle(sky, back), 1e-6 * (1.0 + 4.0 / (1.0 + view.z))) << kind << " frame " << frame;
                }
            }
        }
    }
}

TEST_F(Projector, PolesAntipodeAndDirectionsBehind) {
    for (int32_t kind : kKinds) {
        // Looking at the zenith and at the nadir: the gaze is where the axis meets the pane.
        for (double latitude : {kAngleHalfPi, -kAngleHalfPi}) {
            auto p = Make(kind, 540, 745, latitude, 0.4, 600.0);
            for (const TCartesian& pole : {TCartesian(0, 0, 1), TCartesian(0, 0, -1)}) {
                FPoint point;
                const bool visible = p->ProjectFromFrame(kFrameLocal, pole, point);
                if (pole.z * latitude > 0) {
                    EXPECT_TRUE(visible);
                    EXPECT_NEAR(Distance(point, p->GetCentre()), 0.0, 1e-3);
                    TCartesian back;
                    ASSERT_TRUE(p->UnprojectToFrame(kFrameLocal, point, back));
                    EXPECT_LT(Angle(back, pole), 1e-6);
                } else {
                    EXPECT_FALSE(visible);
                }
            }
        }
        // The antipode of the axis is not visible; a direction a little off it lands far
        // outside, and one just behind the viewer still comes back.
        auto p = Make(kind, 540, 745, 0.3, 1.0, 600.0);
        FPoint far;
        TCartesian antipode(0.0, 0.0, -1.0);
        p->ViewToFrame(kFrameJ2000, antipode);
        EXPECT_FALSE(p->ProjectFromFrame(kFrameJ2000, antipode, far));
        EXPECT_TRUE(std::isfinite(far.v) && std::isfinite(far.h));
        TCartesian nearAntipode(std::sin(1e-4), 0.0, -std::cos(1e-4));
        p->ViewToFrame(kFrameJ2000, nearAntipode);
        EXPECT_FALSE(p->ProjectFromFrame(kFrameJ2000, nearAntipode, far));
        EXPECT_GT(Distance(far, p->GetCentre()), 1e6);
        TCartesian behind(0.5, 0.1, -0.8);
        behind.Normalize();
        p->ViewToFrame(kFrameJ2000, behind);
        FPoint point;
        EXPECT_FALSE(p->ProjectFromFrame(kFrameJ2000, behind, point));
        TCartesian back;
        p->UnprojectFPointToFrame(kFrameJ2000, point, back);
        EXPECT_LT(Angle(back, behind), 1e-5);
        EXPECT_FALSE(p->UnprojectToFrame(kFrameJ2000, point, back));   // beyond the rim
    }
}

TEST_F(Projector, IntegerFormsKeepTheSideOfFarPoints) {
    auto p = Make(kProjectionFlat, 540, 745, 0.0, 0.0, 71582788.0);
    // Nearly opposite the axis, a little to the right and below: billions of pixels out.
    const TCartesian views[] = {TCartesian(0.01, -0.01, -0.9999), TCartesian(-0.01, 0.01, -0.9999)};
    for (const TCartesian& v : views) {
        TCartesian sky = v;
        sky.Normalize();
        p->ViewToFrame(kFrameLocal, sky);
        FPoint f;
        p->ProjectFromFrame(kFrameLocal, sky, f);
        VPoint vp, fixed;
        QDPoint qp;
        p->ProjectToVPoint(kFrameLocal, sky, vp);
        p->ProjectToFixedPoint(kFrameLocal, sky, fixed);
        p->ProjectToPoint(kFrameLocal, sky, qp);
        const int32_t sv = f.v > 0 ? 1 : -1, sh = f.h > 0 ? 1 : -1;
        EXPECT_EQ(vp.v, sv > 0 ? INT32_MAX : INT32_MIN);
        EXPECT_EQ(vp.h, sh > 0 ? INT32_MAX : INT32_MIN);
        EXPECT_EQ(fixed.v, sv > 0 ? INT32_MAX : INT32_MIN);
        EXPECT_EQ(qp.v, sv * 32767);
        EXPECT_EQ(qp.h, sh * 32767);
    }
    // Near points truncate toward zero; the fixed form keeps 1/256 pixel.
    p->SetScale(-1.0, true);
    TCartesian sky(0.01, 0.02, 1.0);
    sky.Normalize();
    p->ViewToFrame(kFrameLocal, sky);
    FPoint f;
    VPoint vp, fixed;
    QDPoint qp;
    EXPECT_TRUE(p->ProjectFromFrame(kFrameLocal, sky, f));
    p->ProjectToVPoint(kFrameLocal, sky, vp);
    p->ProjectToFixedPoint(kFrameLocal, sky, fixed);
    p->ProjectToPoint(kFrameLocal, sky, qp);
    EXPECT_EQ(vp.v, int32_t(f.v));
    EXPECT_EQ(vp.h, int32_t(f.h));
    EXPECT_EQ(qp.h, int16_t(f.h));
    EXPECT_EQ(fixed.h, int32_t(double(f.h) * 256.0));
    FPoint inside;
    EXPECT_TRUE(p->ProjectFromFrameIntoRect(kFrameLocal, sky, FRect(0, 0, 540, 745), inside));
    EXPECT_FALSE(p->ProjectFromFrameIntoRect(kFrameLocal, sky, FRect(0, 0, float(vp.v), 745), inside));   // half-open
}

// ---- the gaze ----

TEST_F(Projector, TheGazeIsShownAtTheMiddleOfThePane) {
    for (int32_t kind : kKinds) {
        for (double latitude : {0.0, 0.4, -0.3, 1.2}) {
            auto p = Make(kind, 540, 745, latitude, 2.5, 500.0);
            TCartesian gaze;
            p->GetGazeInFrame(kFrameLocal, gaze);
            FPoint point;
            EXPECT_TRUE(p->ProjectFromFrame(kFrameLocal, gaze, point));
            EXPECT_NEAR(point.v, 270.0, 1e-3) << kind << " " << latitude;
            EXPECT_NEAR(point.h, 372.5, 1e-3);
            TSpherical centre;
            p->GetCentreSkyPosition(FRect(0, 0, 540, 745), kFrameLocal, centre);
            EXPECT_NEAR(centre.latitude, latitude, 1e-6);
            EXPECT_NEAR(centre.longitude, 2.5, 1e-6);
        }
    }
}

TEST_F(Projector, GazeSettersInEveryFrame) {
    auto p = Make(kProjectionFlat);
    caelix_test::MessageRecorder heard;
    p->AttachListener(&heard);

    // Straight up or down keeps the longitude.
    p->SetGazeSpherical(kFrameLocal, TSpherical(1.25, 0.0, 1.0), false);
    p->SetDirection(TCartesian(0, 0, 1), false);
    EXPECT_EQ(p->GetGaze().latitude, kAngleHalfPi);
    EXPECT_EQ(p->GetGaze().longitude, 1.25);
    p->SetDirection(TCartesian(0, 0, -1), true);
    EXPECT_EQ(p->GetGaze().latitude, -kAngleHalfPi);
    EXPECT_EQ(p->GetGaze().longitude, 1.25);
    EXPECT_EQ(heard.Count(msg_GazeChanged), 3);
    EXPECT_EQ(heard.Count(msg_GazeSettled), 1);

    // In the current frame: clamped and normalised; NaN becomes 0.
    p->SetGazeLatitude(kFrameLocal, 2.0, false);
    EXPECT_EQ(p->GetGaze().latitude, kAngleHalfPi);
    p->SetGazeLongitude(kFrameLocal, -0.5, false);
    EXPECT_DOUBLE_EQ(p->GetGaze().longitude, 2.0 * kAnglePi - 0.5);
    p->SetGazeLongitude(kFrameLocal, std::numeric_limits<double>::quiet_NaN(), false);
    EXPECT_EQ(p->GetGaze().longitude, 0.0);

    // In another frame the gaze lands on the direction asked, seen in that frame.
    for (int32_t frame : {2, 3, 4, 5, 7}) {
        p->SetGazeSpherical(frame, TSpherical(0.8, -0.4, 1.0), true);
        TCartesian seen;
        p->GetGazeInFrame(frame, seen);
        // The galactic rotation is orthogonal to about 1e-8 only.
        EXPECT_LT(Angle(seen, Direction(0.8, -0.4)), 1e-7) << frame;
        p->SetGazeLatitude(frame, 0.25, false);
        p->GetGazeInFrame(frame, seen);
        TSpherical s;
        s.SetFromCartesian(seen);
        EXPECT_NEAR(s.latitude, 0.25, 1e-7);
        EXPECT_NEAR(s.longitude, 0.8, 1e-7);
        p->SetGazeLongitude(frame, 3.0, false);
        p->GetGazeInFrame(frame, seen);
        s.SetFromCartesian(seen);
        EXPECT_NEAR(s.longitude, 3.0, 1e-7);
    }
    // The main frame and frame 5 answers agree with the localizer.
    TSpherical main, five;
    p->GetGazeInMainFrame(main);
    p->GetGazeInFrame5(five);
    TCartesian converted;
    mLocalizer->Convert(kFrameLocal, kFrameEquatorOfDate, Direction(main.longitude, main.latitude), converted);
    EXPECT_LT(Angle(converted, Direction(five.longitude, five.latitude)), 1e-12);
    EXPECT_EQ(five.radius, 1.0);
}

TEST_F(Projector, OrientationChangesKeepTheEquatorialDirection) {
    auto p = Make(kProjectionFlat, 540, 745, 0.3, 1.0, 800.0);
    caelix_test::MessageRecorder heard;
    p->AttachListener(&heard);
    TCartesian before;
    p->GetGazeInFrame(kFrameJ2000, before);
    mLocalizer->SetMode(cmd_OrientGalactic);
    TCartesian after;
    p->GetGazeInFrame(kFrameJ2000, after);
    EXPECT_LT(Angle(before, after), 1e-7);
    EXPECT_EQ(heard.Count(msg_OrientationChanged), 1);
    EXPECT_TRUE(p->IsCentred());   // framing the horizon only in local mode
    // The cache follows the new frames: the J2000 gaze is still at the middle.
    FPoint point;
    p->ProjectFromFrame(kFrameJ2000, after, point);
    EXPECT_NEAR(point.v, 270.0, 1e-3);
    EXPECT_NEAR(point.h, 372.5, 1e-3);
}

// ---- centring ----

TEST_F(Projector, TheCentreLowersWithTheHorizon) {
    struct Case {
        double latitude;
        double scale;   // 0: the pane scale
        double centreV;
    } cases[] = {{0.0, 0.0, 0.75 * 540}, {0.0, 2000.0, 0.75 * 540}, {kAngleHalfPi, 0.0, 0.5 * 540},
                 {-kAngleHalfPi, 0.0, 0.5 * 540}, {kAnglePi / 4, 0.0, (0.75 - 0.125) * 540}};
    for (const Case& c : cases) {
        auto p = Make(kProjectionFlat, 540, 745, c.latitude, 0.0, c.scale == 0.0 ? -1.0 : c.scale);
        EXPECT_FALSE(p->IsCentred());
        EXPECT_NEAR(p->GetCentre().v, c.centreV, 1e-3) << c.latitude;
        EXPECT_EQ(p->GetCentre().h, 372.5f);
    }
    // Zooming out to the smallest scale brings the centre to the middle; half way, half way.
    GetScenePreferences().wholeSkyZoom = true;
    auto p = Make(kProjectionFlat, 540, 745, 0.0, 0.0, 10.0);
    EXPECT_NEAR(p->GetCentre().v, 270.0, 1e-3);
    p->SetScale((p->GetZoomScale() + p->GetPaneScale()) / 2.0, true);
    EXPECT_NEAR(p->GetCentre().v, (0.5 + 0.5 * 0.25) * 540, 1e-3);
}

TEST_F(Projector, WhatKeepsTheCentreInTheMiddle) {
    EXPECT_TRUE(Make(kProjectionMirrorTopBottom)->IsCentred());
    EXPECT_TRUE(Make(kProjectionMirrorBoth)->IsCentred());
    EXPECT_FALSE(Make(kProjectionMirrorLeftRight)->IsCentred());
    mLocalizer->SetMode(cmd_OrientEquatorial);
    EXPECT_TRUE(Make(kProjectionFlat)->IsCentred());
    mLocalizer->SetMode(cmd_OrientLocal);
    UseEdition('j', false);
    EXPECT_TRUE(Make(kProjectionFlat)->IsCentred());
}

// ---- the framed view of the lowered horizon ----

TEST_F(Projector, FramingDrawsTheAxisToTheHeldDirectionAsTheViewZoomsOut) {
    UseEdition('d', true);
    GetScenePreferences().wholeSkyZoom = true;
    Ground ground;
    auto p = Make(kProjectionFlat, 540, 745, -0.5, 1.0, -1.0);
    p->SetHorizonGround(&ground);
    auto matrixAngles = [&] {
        p->SetScale(p->GetScale(), false);   // rebuild the matrix
        p->GetMatrix();
        return p->GetMatrixAnglesUsed();
    };
    // At the pane scale nothing is framed: the matrix looks below the gaze by the centre offset.
    const TSpherical atPane = matrixAngles();
    EXPECT_NEAR(atPane.longitude, 1.0, 1e-12);
    // At the smallest scale, on the ground, the axis points at the held altitude and azimuth.
    p->SetScale(p->GetZoomScale(), true);
    TSpherical framed = matrixAngles();
    EXPECT_NEAR(framed.latitude, 80.0 * kDegree, 1e-12);
    EXPECT_NEAR(framed.longitude, NormalizeAnglePi(kAnglePi), 1e-12);
    // 4 km up or more, or off the ground, nothing is framed.
    ground.metres = 4000.0;
    framed = matrixAngles();
    EXPECT_NEAR(framed.longitude, 1.0, 1e-12);
    ground.metres = 0.0;
    ground.shown = false;
    framed = matrixAngles();
    EXPECT_NEAR(framed.longitude, 1.0, 1e-12);
    // Another edition never frames.
    ground.shown = true;
    UseEdition('y', true);
    framed = matrixAngles();
    EXPECT_NEAR(framed.longitude, 1.0, 1e-12);
}

// ---- altitude, rim mirror, ring, radius, roll ----

TEST_F(Projector, MinimumAltitudeHoldsOnlyInLocalMode) {
    auto p = Make(kProjectionFlat);
    caelix_test::MessageRecorder heard;
    p->AttachListener(&heard);
    p->SetMinimumAltitude(-10.0 * kDegree);
    TSpherical d(1.0, -30.0 * kDegree, 3.0);
    EXPECT_TRUE(p->ConstrainToMinimumAltitude(kFrameLocal, d));
    EXPECT_NEAR(d.latitude, -10.0 * kDegree, 1e-15);
    EXPECT_EQ(d.radius, 1.0);
    // In another frame the altitude is held in the horizon frame.
    TSpherical eq(0.5, -0.9, 1.0);
    TCartesian v = Direction(eq.longitude, eq.latitude), local;
    mLocalizer->Convert(kFrameJ2000, kFrameLocal, v, local);
    TSpherical s;
    s.SetFromCartesian(local);
    const bool below = s.latitude < -10.0 * kDegree;
    EXPECT_EQ(p->ConstrainToMinimumAltitude(kFrameJ2000, eq), below);
    mLocalizer->Convert(kFrameJ2000, kFrameLocal, Direction(eq.longitude, eq.latitude), local);
    s.SetFromCartesian(local);
    EXPECT_GE(s.latitude, -10.0 * kDegree - 1e-12);

    mLocalizer->SetMode(cmd_OrientEquatorial);
    TSpherical untouched(1.0, -30.0 * kDegree, 3.0);
    EXPECT_FALSE(p->ConstrainToMinimumAltitude(kFrameLocal, untouched));
    EXPECT_EQ(untouched.latitude, -30.0 * kDegree);
    EXPECT_EQ(heard.Count(msg_MinimumAltitudeHold), 3);

    p->SetMinimumAltitude(1.0);
    EXPECT_EQ(p->GetMinimumAltitude(), kAnglePi / 4);
    p->SetMinimumAltitude(-2.0);
    EXPECT_EQ(p->GetMinimumAltitude(), -kAngleHalfPi);
}

TEST_F(Projector, MirrorAcrossTheRim) {
    auto p = Make(kProjectionMirrorTopBottom, 540, 745, 0.0, 0.0, 300.0);
    const FPoint c = p->GetCentre();
    const double rim = p->GetRimRadius();
    FPoint centre = c;
    p->MirrorAcrossRim(centre);
    EXPECT_NEAR(Distance(centre, c), 2.0 * rim, 1e-3);
    EXPECT_NEAR(centre.v - c.v, centre.h - c.h, 1e-3);   // along the diagonal
    FPoint inside{c.v, float(c.h + 100.0)};
    p->MirrorAcrossRim(inside);
    EXPECT_NEAR(inside.h - c.h, 2.0 * rim - 100.0, 1e-3);
    EXPECT_EQ(inside.v, c.v);
    FPoint outside{c.v, float(c.h - rim - 50.0)};
    const FPoint kept = outside;
    p->MirrorAcrossRim(outside);
    EXPECT_NEAR(outside.h, kept.h, 1e-3);
}

TEST_F(Projector, RingOutsideTheSkyCircleAndDiscRadius) {
    GetScenePreferences().wholeSkyZoom = true;
    auto p = Make(kProjectionFlat, 540, 745, 0.0, 0.0, -1.0);
    TProjector::TRing ring;
    EXPECT_FALSE(p->GetOutsideRimRing(FRect(0, 0, 540, 745), ring));   // the circle covers the pane
    p->SetScale(p->GetZoomScale(), true);
    ASSERT_TRUE(p->GetOutsideRimRing(FRect(0, 0, 540, 745), ring));
    EXPECT_EQ(ring.centre, p->GetCentre());
    EXPECT_DOUBLE_EQ(ring.inner, p->GetRimRadius());
    EXPECT_NEAR(ring.outer, std::hypot(double(ring.centre.v), double(ring.centre.h)) + 10.0, 1e-3);
    UseEdition('d', true);
    ASSERT_TRUE(p->GetOutsideRimRing(FRect(0, 0, 540, 745), ring));
    EXPECT_EQ(ring.inner, 270.0);
    EXPECT_NEAR(ring.outer, std::hypot(540.0, 745.0) / 2 + 10.0, 1e-9);

    // A small disc on the axis: scale x angle; far out it grows as the projection stretches.
    EXPECT_NEAR(p->GetScreenRadius(TCartesian(0, 0, 1), 0.001), p->GetScale() * 0.001, 1e-6);
    EXPECT_NEAR(p->GetScreenRadius(TCartesian(1, 0, 0), 0.001), 2.0 * p->GetScale() * 0.001, 1e-6);
}

TEST_F(Projector, LevellingTheRoll) {
    auto p = Make(kProjectionFlat, 540, 745, 0.5, 1.0, 2000.0);
    p->MarkRollReference();
    EXPECT_NEAR(p->GetRollOffset(), 0.0, 1e-9);
    const double longitude = p->GetGaze().longitude;
    EXPECT_TRUE(p->LevelRoll(false));   // level enough: nothing moves
    EXPECT_EQ(p->GetGaze().longitude, longitude);
    // Turning the view in azimuth turns the equatorial meridian on the screen.
    p->SetGazeLongitude(kFrameLocal, longitude + 0.6, false);
    const double offset = p->GetRollOffset();
    ASSERT_GT(std::abs(offset), 5.0 * kDegree);
    EXPECT_TRUE(p->LevelRoll(false));
    EXPECT_LT(std::abs(p->GetRollOffset()), std::abs(offset) / 4.0);
    // Past 90 degrees while following an object: refused, nothing changes.
    p->SetGazeLatitude(kFrameLocal, 1.3, false);
    p->MarkRollReference();
    p->SetGazeLongitude(kFrameLocal, p->GetGaze().longitude + kAnglePi, false);
    const double turned = p->GetRollOffset();
    ASSERT_GT(std::abs(turned), kAngleHalfPi);
    const double before = p->GetGaze().longitude;
    EXPECT_FALSE(p->LevelRoll(true));
    EXPECT_EQ(p->GetGaze().longitude, before);
}

TEST_F(Projector, TheLocalizersMessagesAndItsEnd) {
    auto p = Make(kProjectionFlat, 540, 745, 0.2, 1.0, 900.0);
    const TCartesian star = Direction(2.0, 0.4);
    FPoint before;
    p->ProjectFromFrame(kFrameJ2000, star, before);
    // Stale frames reach the cache through 10008.
    mLocalizer->Invalidate();
    FPoint again;
    p->ProjectFromFrame(kFrameJ2000, star, again);
    EXPECT_EQ(before, again);   // same place, same answer after the rebuild
    mLocalizer.reset();         // the projector forgets it and projects as in the base frame
    FPoint base;
    p->ProjectFromFrame(kFrameJ2000, star, base);
    FPoint plain;
    p->ProjectFromFrame(kFrameOrientation, star, plain);
    EXPECT_EQ(base, plain);
}

TEST_F(Projector, GridProjectionAnswers) {
    auto p = Make(kProjectionMirrorLeftRight, 540, 745, 0.2, 1.0, 900.0);
    TGridProjection& grid = *p;
    EXPECT_EQ(grid.GetPixelsPerRadian(), 900.0);
    EXPECT_EQ(grid.GetPixelAngle(), 1.0 / 900.0);
    EXPECT_EQ(grid.GetScreenCentre(), p->GetCentre());
    const FRect view = grid.GetViewRect();
    EXPECT_EQ(view.bottom, 540.0f);
    EXPECT_EQ(view.right, 745.0f);
    TCartesian d;
    ASSERT_TRUE(grid.UnprojectFPointToFrame(kFrameJ2000, 100.0f, 200.0f, d));   // x is h, y is v
    FPoint back;
    EXPECT_TRUE(grid.ProjectFromFrame(kFrameJ2000, d, back));
    EXPECT_NEAR(back.h, 100.0, 1e-3);
    EXPECT_NEAR(back.v, 200.0, 1e-3);
}

TEST_F(Projector, PositionsInLightYearsAreSeenFromTheObserver) {
    auto p = Make(kProjectionFlat);
    const TCartesian observerAU(63241.07708426628, 0.0, 0.0);   // one light year along x
    const TCartesian position(1.0, 1.0, 0.0);
    FPoint a, b;
    ProjectPositionInLightYears(*p, observerAU, position, kFrameJ2000, a);
    p->ProjectFromFrame(kFrameJ2000, TCartesian(0.0, 1.0, 0.0), b);
    EXPECT_LT(Distance(a, b), 0.05);
}

}  // namespace
