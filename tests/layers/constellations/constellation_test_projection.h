/*
 * Converts between sky directions and pixels on a plane that touches the sphere at the view's
 * centre. Both conversions use the same centre, east and north vectors and the same scale, so each
 * undoes the other for directions in front of the viewer. The frame argument is ignored.
 */
#pragma once
// A small gnomonic view for the constellation tests: 800 x 600 pixels around a catalogue-frame
// direction, north up.
#include <cmath>
#include <numbers>

#include "scene/view/grid_projection.h"
#include "support/angle_units.h"

namespace constellation_test {

using caelix_test::kDegree;

inline TCartesian Direction(double raDegrees, double decDegrees) {
    const double ra = raDegrees * kDegree, dec = decDegrees * kDegree;
    return TCartesian(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
}

inline double Dot(const TCartesian& a, const TCartesian& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A gnomonic view of 800 x 600 pixels around a frame-4 direction.
class TestProjection : public TGridProjection {
public:
    // East and north are unit vectors at right angles to the centre. For ra 0 and dec 30, north is
    // (-0.5, 0, 0.87) and the centre (0.87, 0, 0.5), whose product is 0.
    TestProjection(double raDegrees, double decDegrees, double pixelsPerRadian)
        : mCentre(Direction(raDegrees, decDegrees)), mEast(Direction(raDegrees + 90, 0)),
          mNorth(Direction(raDegrees + 180, 90 - decDegrees)), mScale(pixelsPerRadian) {}
    bool ProjectFromFrame(int32_t, const TCartesian& d, FPoint& point) override {
        const double z = Dot(d, mCentre);
        // Keeps the division finite at 90 degrees from the centre. Directions behind still get a
        // mirrored point, so callers must heed the false result.
        const double w = std::fabs(z) < 1e-9 ? 1e-9 : z;
        point.h = float(400 + mScale * Dot(d, mEast) / w);
        point.v = float(300 - mScale * Dot(d, mNorth) / w);
        return z > 0;
    }
    bool UnprojectFPointToFrame(int32_t, float x, float y, TCartesian& d) override {
        const double e = (x - 400) / mScale, n = (300 - y) / mScale;
        d = TCartesian(mCentre.x + e * mEast.x + n * mNorth.x, mCentre.y + e * mEast.y + n * mNorth.y,
                       mCentre.z + e * mEast.z + n * mNorth.z);
        d.Normalize();
        return true;
    }
    bool IsWithinSkyArea(float, float) const override { return true; }
    FPoint GetScreenCentre() const override { return FPoint{300, 400}; }
    double GetPixelsPerRadian() const override { return mScale; }
    double GetPixelAngle() const override { return 1 / mScale; }
    FRect GetViewRect() const override { return FRect(0, 0, 600, 800); }

private:
    TCartesian mCentre, mEast, mNorth;
    double mScale;
};

}  // namespace constellation_test
