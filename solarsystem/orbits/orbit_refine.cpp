// Adaptive subdivision of an orbit's ring on the screen: a segment that may show is split
// while it is 500 pixels or longer, a bend while it turns too sharply for its length, and
// the tip of an orbit seen edge-on gets a point at its turning point.
#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"
#include "solarsystem/orbits/orbit_drawer.h"

namespace {
constexpr int32_t kLongSegment = 500;
constexpr int32_t kRunStepLimit = 2000;

int32_t WholeDistance(FPoint a, FPoint b) {
    return ApproxDistanceInt(SaturateToInt32(a.h), SaturateToInt32(a.v), SaturateToInt32(b.h), SaturateToInt32(b.v));
}

// Span forward round the ring from a to b, with the wrap undone: from 350° to 10° the difference
// of -340° becomes 20°.
double ParameterSpan(const TOrbitPoint* a, const TOrbitPoint* b) {
    const double d = b->parameter - a->parameter;
    return d < 0.0 ? d + kAngleTwoPi : d;
}
}  // namespace

// Goes round the ring until as many runs in a row as there are points have needed nothing. An
// insertion sets quiet back to 0, since the new point changes its neighbours' bends and they must
// be judged again.
void TOrbitDrawer::Refine() {
    int32_t total = CountPoints();
    TOrbitPoint* p = firstPoint;
    int32_t quiet = 0;
    for (int32_t round = 0; quiet < total && !failed && round < kOrbitWalkLimit; ++round) {
        if (p == nullptr) {
            failed = true;
            return;
        }
        TOrbitPoint *p0 = p, *p1 = nullptr, *p2 = nullptr, *p3 = nullptr;
        if (!FindRun(p0, p1, p2, p3)) return;
        const int32_t inserted = SubdivideRun(p0, p1, p2, p3);
        if (inserted == 0) {
            ++quiet;
            // Remembers the neighbours this bend was accepted with; a point later inserted on
            // either side replaces one of them, so SubdivideRun judges the bend afresh.
            p1->acceptedPrev = p0;
            p1->acceptedNext = p3;
        } else {
            total += inserted;
            quiet = 0;
        }
        p = p2;
        if (total > kOrbitPointBudget) return;
    }
}

// Points that coincide on the screen give no direction, so each group counts as one place. With
// places A A B B C and p0 on the first A, p0 moves to the second A, p1 and p2 become the first and
// last B, and p3 is C. A broken link or a ring all on one place sets failed.
bool TOrbitDrawer::FindRun(TOrbitPoint*& p0, TOrbitPoint*& p1, TOrbitPoint*& p2, TOrbitPoint*& p3) {
    TOrbitPoint* const start = p0;
    int32_t steps = 0;
    p1 = p0->next;
    while (p1 != nullptr && p1 != start && p0->screenPoint == p1->screenPoint && steps < kRunStepLimit) {
        p0 = p1;
        p1 = p1->next;
        ++steps;
    }
    p2 = p1;
    p3 = p1 != nullptr ? p1->next : nullptr;
    while (p3 != nullptr && p2 != start && p2->screenPoint == p3->screenPoint && steps < kRunStepLimit) {
        p2 = p3;
        p3 = p3->next;
        ++steps;
    }
    if (p1 == nullptr || p3 == nullptr || p1 == start || p2 == start || steps >= kRunStepLimit) {
        failed = true;
        return false;
    }
    return true;
}

int32_t TOrbitDrawer::SubdivideRun(TOrbitPoint* p0, TOrbitPoint* p1, TOrbitPoint* p2, TOrbitPoint* p3) {
    if (p1->acceptedPrev == p0 && p1->acceptedNext == p3) return 0;
    int32_t l1 = 0, l2 = 0;
    const bool ok1 = SegmentMayShow(p0, p1, l1);
    const bool ok2 = SegmentMayShow(p2, p3, l2);
    // The bend is judged only when both sides may show and are short; otherwise just the long
    // sides that may show are halved.
    if (ok1 && ok2 && l1 < kLongSegment && l2 < kLongSegment) return SubdivideAtBend(p0, p1, p2, p3);
    int32_t inserted = 0;
    if (ok1 && l1 >= kLongSegment) inserted += SplitAtMidpoint(p0, p1);
    if (ok2 && l2 >= kLongSegment) inserted += SplitAtMidpoint(p2, p3);
    return inserted;
}

// b must directly follow a, as the new point is linked between them. The middle may pass 2π; the
// point's constructor normalises it.
int32_t TOrbitDrawer::SplitAtMidpoint(TOrbitPoint* a, TOrbitPoint* b) {
    TOrbitPoint* point = NewPoint<TOrbitPoint>(a->parameter + ParameterSpan(a, b) / 2.0);
    if (point == nullptr) return 0;
    point->next = b;
    a->next = point;
    return 1;
}

bool TOrbitDrawer::SegmentMayShow(const TOrbitPoint* a, const TOrbitPoint* b, int32_t& length) const {
    if (IsGapSegment(a, b)) return false;
    length = WholeDistance(a->screenPoint, b->screenPoint);
    if (InViewRect(a->screenPoint) || InViewRect(b->screenPoint)) return true;
    // Off the view at both ends: the stretch may still cross it when it is long enough.
    double arc = ParameterSpan(a, b) * semiMajorAxis;
    if (eccentricity > 0.1) {
        // The smaller cosine gives the larger factor: at eccentricity 0.5 and cosine -1, the root
        // of 1 + 1 + 0.25 stretches the arc by 1.5.
        const double cmin = std::min(a->cosParameter, b->cosParameter);
        arc *= std::sqrt(1.0 - 2.0 * eccentricity * cmin + eccentricity * eccentricity);
    }
    const double most = scale * arc / std::min(a->distance, b->distance);
    // With reachLimit 800, ends 2000 and 2600 from the centre and most 1500, 2000 - 750 = 1250 is
    // within 1300, so the segment may show.
    return std::min(a->centreDistance, b->centreDistance) - most / 2.0 <= reachLimit + kLongSegment;
}

int32_t TOrbitDrawer::SubdivideAtBend(TOrbitPoint* p0, TOrbitPoint* p1, TOrbitPoint* p2, TOrbitPoint* p3) {
    if (IsGapSegment(p0, p1) || IsGapSegment(p1, p2) || IsGapSegment(p2, p3)) return 0;
    const FPoint a = p0->screenPoint, b = p1->screenPoint, c = p2->screenPoint, d = p3->screenPoint;
    const double l1 = ApproxDistance(a.h, a.v, b.h, b.v);
    const double l2 = ApproxDistance(c.h, c.v, d.h, d.v);
    const double d1x = double(b.h) - a.h, d1y = double(b.v) - a.v;
    const double d2x = double(d.h) - c.h, d2y = double(d.v) - c.v;
    const double cross = std::fabs(d1x * d2y - d1y * d2x);
    const double dot = d1x * d2x + d1y * d2y;
    // cross is about l1 * l2 times the sine of the turn, so the longer side times that sine must
    // exceed 4 pixels: sides of 100 and 20 are bent from about 2.3°. A negative dot is a turn
    // beyond 90°.
    const bool bent = 4.0 * std::min(l1, l2) < cross || dot < 0.0;
    if (dot < 0.0 && l1 < 5.0 && l2 < 5.0)
        return InsertCuspPoint(p0, p1, p2, p3, TruncateToInt32(l1), TruncateToInt32(l2));
    if (dot > 0.0 && l1 < 2.0 && l2 < 2.0) return 0;
    if (!bent) return 0;
    return l1 < l2 ? SplitAtMidpoint(p2, p3) : SplitAtMidpoint(p0, p1);
}

int32_t TOrbitDrawer::InsertCuspPoint(TOrbitPoint* p0, TOrbitPoint* p1, TOrbitPoint* p2, TOrbitPoint* p3, int32_t l1,
                                      int32_t l2) {
    (void)p2;
    const double t0 = p0->parameter;
    double t1 = p1->parameter, t3 = p3->parameter;
    // Unrolled past 2π, so that t0, t1 and t3 rise and neither step is negative.
    if (t0 > t1) t1 += kAngleTwoPi;
    if (t1 > t3) t3 += kAngleTwoPi;
    const double h1 = t1 - t0, h2 = t3 - t1;
    const double D = -2.0 * (h1 * l2 + h2 * l1);
    // The lengths arrive cut to whole pixels; with both 0 the parabola is flat and has no vertex.
    if (std::fabs(D) <= 1e-10) return 0;
    // The vertex of the parabola through (t0, l1), (t1, 0) and (t3, l2).
    const double tm = t1 - (l1 * h2 * h2 - l2 * h1 * h1) / D;
    // With steps of 0.1 and lengths 4 and 2, tm is t1 + 0.02 / 1.2, towards the shorter side.
    if (tm < t0 || tm > t3) return 0;
    TOrbitPoint* point = NewPoint<TOrbitPoint>(NormalizeAngle2Pi(tm));
    if (point == nullptr) return 0;
    int32_t best = INT_MAX;
    const TOrbitPoint* q = p1;
    for (int32_t step = 0; q != nullptr && q != p3 && step < kOrbitWalkLimit; ++step, q = q->next) {
        const FPoint s = q->screenPoint, n = point->screenPoint;
        best = std::min(best, TruncateToInt32(ApproxDistance(n.h, n.v, s.h, s.v)));
    }
    // A point that lands on one already there adds nothing.
    if (best < 0.5) {
        delete point;
        return 0;
    }
    InsertPoint(point);
    return point != nullptr ? 1 : 0;
}
