/*
 * Turns a profile's skyline into projected points dense enough to draw as a line.
 * ScreenPointsForView chooses the window of angles, BuildScreenPoints seeds it with the edges and
 * the nodes, and RefineScreenPoints then halves segments until a pass changes nothing or the
 * passes run out. Angles are stored unwrapped, so a window across angle 0 stays one falling run;
 * they are taken into a turn just for the projection.
 */
#include "horizon/profile_screen_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/time/localizer.h"
#include "horizon/horizon_drawer.h"
#include "horizon/horizon_profile.h"
#include "scene/view/projector.h"

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kSplitPixels = 12.0;
constexpr double kForcedSplitPixels = 100.0;
constexpr double kBendPixels = 4.5;
constexpr double kLongestStep = 0.2;
constexpr int kSegmentsPerPass = 200;
constexpr int kPasses = 13;

double IntoTurn(double angle) {
    double a = std::fmod(angle, kTurn);
    if (a < 0.0) a += kTurn;
    // A tiny negative angle plus a turn can round to exactly kTurn, which is outside the half-open
    // range.
    return a >= kTurn ? 0.0 : a;
}

TProfileScreenPoint MakePoint(double angle, bool vertex, const THorizonProfile& profile, const T3DHorizonDrawer& drawer) {
    TProfileScreenPoint p;
    p.angle = angle;
    p.vertex = vertex;
    profile.ProjectPoint(IntoTurn(angle) * 180.0 / std::numbers::pi, drawer, p.point);
    return p;
}

// After the first point whose angle is above the new one while the next one's is not.
size_t InsertPoint(TProfileScreenPoints& points, const TProfileScreenPoint& point) {
    // An angle equal to one already listed goes in front of it, so a node exactly on the lower
    // edge leaves that edge last.
    size_t at = points.size();
    for (size_t i = 0; i + 1 < points.size(); ++i)
        if (points[i].angle > point.angle && point.angle >= points[i + 1].angle) {
            at = i + 1;
            break;
        }
    points.insert(points.begin() + std::ptrdiff_t(at), point);
    return at;
}

bool NeedsSplit(const TProfileScreenPoint& p, const TProfileScreenPoint& q, const TProfileScreenPoint& r, double d) {
    if (d > kForcedSplitPixels) return true;
    const double uv = double(p.point.v) - q.point.v, uh = double(p.point.h) - q.point.h;
    const double wv = double(q.point.v) - r.point.v, wh = double(q.point.h) - r.point.h;
    // A negative dot product means that the line turns by more than a right angle at q.
    if (uv * wv + uh * wh < 0.0) return true;
    const double shorter = std::min(std::hypot(uv, uh), std::hypot(wv, wh));
    // The cross product over the shorter length is the longer length times the sine of the turn.
    // Lengths of 20 and 30 pixels with a turn of 10 degrees give about 5.2, which is a split.
    // Coinciding points have no direction and are left out by the zero test.
    return shorter > 0.0 && std::fabs(uv * wh - uh * wv) / shorter > kBendPixels;
}

}  // namespace

double EstimatedPixelDistance(FPoint a, FPoint b) {
    const double dx = std::fabs(double(int32_t(a.h)) - int32_t(b.h));
    const double dy = std::fabs(double(int32_t(a.v)) - int32_t(b.v));
    // For 30 across and 40 down this gives 55, where the true distance is 50.
    return dx + dy - std::min(dx, dy) / 2.0;
}

TProfileScreenPoints BuildScreenPoints(double a, double b, const THorizonProfile& profile,
                                       const T3DHorizonDrawer& drawer) {
    const double A = IntoTurn(a);
    double B = IntoTurn(b);
    // With a at 10 degrees and b at 350, B becomes -10. A node at 355 then misses the first test
    // below and enters as -5 through the second.
    if (B > A) B -= kTurn;
    TProfileScreenPoints points{MakePoint(A, true, profile, drawer), MakePoint(B, true, profile, drawer)};
    const bool steps = !profile.IsSmooth();
    for (const TProfilePoint& node : profile.Nodes()) {
        const double x = IntoTurn(node.azimuth * std::numbers::pi / 180.0);
        if (B <= x && x < A)
            InsertPoint(points, MakePoint(x, steps, profile, drawer));
        else if (B <= x - kTurn && x - kTurn < A)
            InsertPoint(points, MakePoint(x - kTurn, steps, profile, drawer));
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const TProfileScreenPoint& p = points[i];
        const TProfileScreenPoint& q = points[i + 1];
        // The refinement passes over a pair of vertices, so a long one gets a middle point here
        // that is no vertex, and its halves can be split later. The insert invalidates p and q, so
        // they must not be used after it.
        if (p.vertex && q.vertex && EstimatedPixelDistance(p.point, q.point) > kSplitPixels) {
            points.insert(points.begin() + std::ptrdiff_t(i + 1),
                          MakePoint((p.angle + q.angle) / 2.0, false, profile, drawer));
            ++i;   // go on from q
        }
    }
    for (int pass = 0; pass < kPasses && RefineScreenPoints(points, profile, drawer); ++pass) {
    }
    return points;
}

bool RefineScreenPoints(TProfileScreenPoints& points, const THorizonProfile& profile, const T3DHorizonDrawer& drawer) {
    bool changed = false;
    size_t i = 0;
    for (int segments = 0; segments < kSegmentsPerPass && i + 1 < points.size(); ++segments) {
        const TProfileScreenPoint p = points[i];
        const TProfileScreenPoint q = points[i + 1];
        const double d = EstimatedPixelDistance(p.point, q.point);
        if ((p.vertex && q.vertex) || d <= kSplitPixels) {
            ++i;
            continue;
        }
        const bool realR = i + 2 < points.size();
        // The last segment has no successor, so a point beyond the window, at most 0.2 radians on,
        // stands in for judging the bend. It is not added to the list.
        const TProfileScreenPoint r =
            realR ? points[i + 2] : MakePoint(q.angle - std::min(p.angle - q.angle, kLongestStep), false, profile, drawer);
        if (!NeedsSplit(p, q, r, d)) {
            ++i;
            continue;
        }
        changed = true;
        // The longer of the two segments at the bend is halved, unless it joins two vertices. With
        // 20 pixels before q and 50 after it, the new point goes after q.
        if (realR && EstimatedPixelDistance(q.point, r.point) > d && !(q.vertex && r.vertex)) {
            points.insert(points.begin() + std::ptrdiff_t(i + 2), MakePoint((q.angle + r.angle) / 2.0, false, profile, drawer));
            ++i;
        } else {
            points.insert(points.begin() + std::ptrdiff_t(i + 1), MakePoint((p.angle + q.angle) / 2.0, false, profile, drawer));
            // Goes on from q; the two new halves wait for the next pass.
            i += 2;
        }
    }
    return changed;
}

TProfileScreenPoints ScreenPointsForView(const THorizonProfile& profile, const T3DHorizonDrawer& drawer) {
    const THorizonPass& pass = drawer.Pass();
    if (pass.projector == nullptr) return {};
    TSpherical centre;
    pass.projector->GetCentreSkyPosition(pass.frame, kFrameLocal, centre);
    // 800 pixels at 0.002 radians each give a window of 1.6, or 0.8 to each side of the centre.
    const double f = std::min(pass.projector->GetRadiansPerPixel() * (double(pass.frame.right) - pass.frame.left),
                              std::numbers::pi);
    return BuildScreenPoints(centre.longitude + f / 2.0, centre.longitude - f / 2.0, profile, drawer);
}
