/*
 * Maps grid points onto a galaxy's surface and tests whether points lie inside it. The base
 * constructor stores the scaled size and reads the shape triple that the formulas then use. For
 * spirals, the surface and the inside test share HeightAt, so the two agree; ellipticals use a
 * spherical cap for the surface and an ellipsoid equation for the test.
 */
#include "layers/galaxies/galaxy_shapes.h"
#include "foundation/geometry/angle_functions.h"
#include "layers/galaxies/galactic_parameters.h"
#include <cmath>
#include <numbers>

namespace {


double Squared(double v) { return v * v; }

}  // namespace

TGalacticMorphology::TGalacticMorphology(double size, double thicknessRatio, int32_t typeCode,
                                         const TGalacticParameterSet& set, double scale)
    : mDiameter(size * scale), mThickness(thicknessRatio * size * scale), mTypeCode(typeCode) {
    set.GetShapeTriple(mShape);
    set.GetImageTriple(mImage);
}

void TSpiralGalacticMorphology::GridToPlane(const FPoint& grid, double& x, double& y) const {
    x = (double(grid.h) - 0.5) * mDiameter;
    y = (double(grid.v) - 0.5) * mDiameter;
}

// The disc part stays at b out to radius fraction c, then falls as a squared sine to 0 at the rim;
// the bulge part falls from 1 - b at the centre to 0 at fraction a. With b 0.2, c 0.5 and t 0.75,
// q is 0.25 and the disc part 0.2 * 0.5 = 0.1.
double TSpiralGalacticMorphology::HeightAt(double x, double y, bool upper) const {
    const double t = std::sqrt(x * x + y * y) / (mDiameter / 2.0);
    if (!(t <= 1.0)) return 0.0;
    const double a = mShape[0], b = mShape[1], c = mShape[2];
    const double q = 1.0 - t;
    double disc = b;
    if (q < 1.0 - c) disc = b * Squared(std::sin(kAngleHalfPi * q / (1.0 - c)));
    double bulge = 0.0;
    if (q > 1.0 - a) bulge = (1.0 - b) * Squared(std::sin(kAngleHalfPi * (q - (1.0 - a)) / a));
    const double height = (mThickness / 2.0) * (disc + bulge);
    return upper ? height : -height;
}

void TSpiralGalacticMorphology::SurfacePoint(const FPoint& grid, bool upper, TCartesian& point) const {
    double x = 0.0, y = 0.0;
    GridToPlane(grid, x, y);
    point.Set(x, y, HeightAt(x, y, upper));
}

bool TSpiralGalacticMorphology::Contains(const TCartesian& p) const {
    if (p.z > 0.0) return HeightAt(p.x, p.y, true) > p.z;
    // A point with z exactly 0 is tested here and counts as inside wherever the height is not
    // zero.
    return HeightAt(p.x, p.y, false) < p.z;
}

TEllipticalGalacticMorphology::TEllipticalGalacticMorphology(double size, double thicknessRatio, int32_t typeCode,
                                                             const TGalacticParameterSet& set, double scale)
    : TGalacticMorphology(size, thicknessRatio, typeCode, set, scale),
      mCapCosine(std::cos(mShape[0] * kAngleHalfPi)),
      mReciprocalCapSine(1.0 / std::sin(mShape[0] * kAngleHalfPi)) {}

void TEllipticalGalacticMorphology::SurfacePoint(const FPoint& grid, bool upper, TCartesian& point) const {
    double x = (double(grid.h) - 0.5) * 2.0, y = (double(grid.v) - 0.5) * 2.0;
    const double r = std::sqrt(x * x + y * y);
    double h = 0.0, s = r;
    // Inside the unit circle the radius becomes an angle on the cap, so h runs from 1 at the
    // centre to 0 at r = 1 while s runs from 0 to 1. Beyond it the point stays put at height 0.
    if (r < 1.0) {
        const double alpha = r * kAngleHalfPi * mShape[0];
        h = (std::cos(alpha) - mCapCosine) / (1.0 - mCapCosine);
        s = std::sin(alpha) * mReciprocalCapSine;
    }
    if (r > 0.0) {
        x *= s / r;
        y *= s / r;
    }
    if (!upper) h = -h;
    point.Set(x * mDiameter / 2.0, y * mDiameter / 2.0, h * mDiameter * mShape[1] / 2.0);
}

bool TEllipticalGalacticMorphology::Contains(const TCartesian& p) const {
    const double k = 2.0 / mDiameter;
    return Squared(p.x * k) + Squared(p.y * k) + Squared(p.z * k / mShape[1]) < 1.0;
}
