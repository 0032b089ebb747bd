// The view of an observer who looks through the air: sky directions are drawn lifted by the
// refraction, the horizon frame is drawn as it stands, and every way back from the screen
// (unprojecting, the gaze, centring) takes the lift off again.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/geometry/refraction.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "scene/view/projector.h"
#include "support/angle_units.h"
#include "tests/foundation/time/fake_situation.h"

namespace {

using caelix_test::kDegree;

// A horizon tilted away from the equator whose observer may stand in the air.
class AiryLocation : public TLocation {
public:
    bool SeesRefractedSky() const override { return airy; }
    bool airy = true;

protected:
    void ComputeOrientation(TMatrix3x3& out) override {
        TMatrix3x3 spin, tilt;
        spin.SetRotationAboutAxis(0.7, 0);
        tilt.SetRotationAboutAxis(38.5 * kDegree, 2);
        out.SetProduct(tilt, spin);
    }
};

TCartesian Horizontal(double azimuth, double altitude) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(azimuth, altitude, 1.0));
    return v;
}

class RefractedProjection : public testing::Test {
protected:
    void SetUp() override {
        mLocalizer = std::make_unique<TLocalizer>(&mSituation);
        mLocalizer->SetMode(cmd_OrientLocal);
        // Looking at the horizon in the south-west at a narrow field: 1' is 10 pixels.
        mProjector = MakeProjector(kProjectionFlat, VPoint{540, 745}, 0.0, 0.8, 34377.0, mLocalizer.get());
    }
    // The local direction at (azimuth, altitude) in J2000, the frame stars are drawn from.
    TCartesian InJ2000(double azimuth, double altitude) {
        TCartesian out;
        mLocalizer->Convert(kFrameLocal, kFrameJ2000, Horizontal(azimuth, altitude), out);
        return out;
    }
    FPoint Project(int32_t frame, const TCartesian& v) {
        FPoint p;
        EXPECT_TRUE(mProjector->ProjectFromFrame(frame, v, p));
        return p;
    }
    static double Pixels(FPoint a, FPoint b) { return std::hypot(double(a.v) - b.v, double(a.h) - b.h); }

    clock_test::FakeSituation<AiryLocation> mSituation;
    std::unique_ptr<TLocalizer> mLocalizer;
    std::unique_ptr<TProjector> mProjector;
};

// A star at a true altitude is drawn where the horizon frame has its apparent altitude; the
// horizon frame itself is not lifted.
TEST_F(RefractedProjection, SkyIsDrawnLiftedAndTheHorizonFrameIsNot) {
    const double azimuth = 0.8;
    for (double degrees : {-0.57, 0.0, 4.0, 15.8, 52.0}) {
        const double altitude = degrees * kDegree;
        const FPoint star = Project(kFrameJ2000, InJ2000(azimuth, altitude));
        const FPoint seen = Project(kFrameLocal, Horizontal(azimuth, ApparentAltitude(altitude)));
        EXPECT_LT(Pixels(star, seen), 0.05) << degrees;
        // Not merely the same place as without the air: the lift is tens of pixels here.
        const FPoint unlifted = Project(kFrameLocal, Horizontal(azimuth, altitude));
        EXPECT_GT(Pixels(star, unlifted), 3.0) << degrees;
    }
}

// A point clicked is the star drawn there, in every sky frame.
TEST_F(RefractedProjection, UnprojectingTakesTheLiftOff) {
    const TCartesian star = InJ2000(0.8, 0.3 * kDegree);
    for (int32_t frame : {kFrameJ2000, kFrameEquatorOfDate, kFrameEclipticOfDate, kFrameGalactic}) {
        TCartesian inFrame;
        mLocalizer->Convert(kFrameJ2000, frame, star, inFrame);
        const FPoint p = Project(frame, inFrame);
        TCartesian back;
        ASSERT_TRUE(mProjector->UnprojectToFrame(frame, p, back)) << frame;
        // A pixel is 6 milliarcseconds; float screen points hold a tenth of that.
        EXPECT_LT(AngleBetween(back, inFrame, false), 1e-7) << frame;
        TCartesian view = inFrame;
        mProjector->TransformToView(frame, view);
        mProjector->ViewToFrame(frame, view);
        // The galactic frame's stored matrix is orthonormal to a few 1e-9, as without the air.
        EXPECT_LT(AngleBetween(view, inFrame, false), 1e-8) << frame;
    }
}

// Centring an object puts it, as drawn, in the middle; the gaze read back is the object.
TEST_F(RefractedProjection, CentringPutsTheDrawnObjectInTheMiddle) {
    const TCartesian star = InJ2000(2.0, 1.0 * kDegree);
    mProjector->SetGazeDirection(kFrameJ2000, star, true);
    TCartesian gaze;
    mProjector->GetGazeInFrame(kFrameJ2000, gaze);
    EXPECT_LT(AngleBetween(gaze, star, false), 1e-12);
    TCartesian middle;
    const FRect view = mProjector->GetViewRect();
    TSpherical centre;
    mProjector->GetCentreSkyPosition(view, kFrameJ2000, centre);
    middle.SetFromSpherical(centre);
    EXPECT_LT(AngleBetween(middle, star, false), 1e-7);
    // In the horizon frame the gaze is where the star is seen.
    mProjector->GetGazeInFrame(kFrameLocal, gaze);
    TSpherical seen;
    seen.SetFromCartesian(gaze);
    EXPECT_NEAR(seen.latitude, ApparentAltitude(1.0 * kDegree), 1e-12);
    // The scene centres and follows objects through the gaze frame: the same place.
    const TCartesian other = InJ2000(1.0, 0.5 * kDegree);
    TCartesian inGazeFrame;
    mProjector->FrameToGazeFrame(kFrameJ2000, other, inGazeFrame);
    TSpherical s;
    s.SetFromCartesian(inGazeFrame);
    mProjector->SetGazeSpherical(mProjector->GetGazeFrame(), s, true);
    mProjector->GetGazeInFrame(kFrameJ2000, gaze);
    EXPECT_LT(AngleBetween(gaze, other, false), 1e-12);
}

// From a place without air (or high above it) nothing is lifted.
TEST_F(RefractedProjection, NoAirNoLift) {
    mSituation.location.airy = false;
    mLocalizer->Invalidate();
    const double altitude = 2.0 * kDegree;
    const FPoint star = Project(kFrameJ2000, InJ2000(0.8, altitude));
    EXPECT_LT(Pixels(star, Project(kFrameLocal, Horizontal(0.8, altitude))), 0.05);
    TCartesian local = Horizontal(0.8, altitude);
    mLocalizer->ApplyRefraction(local);
    EXPECT_EQ(local.z, std::sin(altitude));
}

}  // namespace
