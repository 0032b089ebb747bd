/*
 * Builds the screen corners of a comet's tail and derives the values for naming, head fading and
 * intensity that go with it. MakeCometTail works in space around the observer, projects only the
 * four finished corners, then measures their bounding box for the size in pixels that
 * CometHeadFade takes. CometTailDirection supplies the direction that CometNameGoesLeft judges.
 * Nothing is kept between calls.
 */
#include "ephemeris/drawing/screen/comet_tail.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/numeric_convert.h"

namespace {
constexpr double kLargestTail = 1500.0;   // pixels
constexpr int32_t kFullTail = 20;         // pixels: the head is no longer drawn
constexpr int32_t kStrongestTail = 65036;
}  // namespace

std::optional<TCometTail> MakeCometTail(const TDynamicPlanet& comet, const TBodyScreenView& view, double length,
                                        double width) {
    TCartesian a = comet.systemPosition;
    a.Normalize();
    TCartesian tip = a, base = a;
    tip.Scale(length);
    TCartesian::Add(tip, comet.viewVector, tip);
    // The base sits 0.15 of the width on the Sun's side of the head, so the band covers the head
    // itself.
    base.Scale(-0.15 * width);
    TCartesian::Add(base, comet.viewVector, base);
    TCartesian side;
    // The cross product is perpendicular to both lines of sight, which turns the flat band toward
    // the observer. It vanishes when tip and base lie on one line through the observer.
    side.SetCross(tip, base);
    if (!(side.Length() > 0.0)) return std::nullopt;
    side.SetLength(0.5 * width);
    auto corner = [&](const TCartesian& end, double sign) {
        TCartesian d = side;
        d.Scale(sign);
        TCartesian::Add(d, end, d);
        FPoint p;
        ProjectDirection(view, d, p);
        return p;
    };
    TCometTail tail;
    tail.base1 = corner(base, 1.0);
    tail.base2 = corner(base, -1.0);
    tail.tip1 = corner(tip, 1.0);
    tail.tip2 = corner(tip, -1.0);
    const float top = std::min({tail.base1.v, tail.base2.v, tail.tip1.v, tail.tip2.v});
    const float bottom = std::max({tail.base1.v, tail.base2.v, tail.tip1.v, tail.tip2.v});
    const float left = std::min({tail.base1.h, tail.base2.h, tail.tip1.h, tail.tip2.h});
    const float right = std::max({tail.base1.h, tail.base2.h, tail.tip1.h, tail.tip2.h});
    const FRect& r = view.viewRect;
    if (!(left < r.right && r.left < right && top < r.bottom && r.top < bottom)) return std::nullopt;
    const double dx = std::fabs(double(right) - left), dy = std::fabs(double(bottom) - top);
    // The longer side plus half the shorter approximates the diagonal: 400 by 300 gives 700 - 150
    // = 550, where the true value is 500.
    const double z = dx + dy - std::min(dx, dy) / 2.0;
    if (!(z <= kLargestTail)) return std::nullopt;
    tail.size = SaturateToInt32(z);
    return tail;
}

std::optional<FPoint> CometTailDirection(const TDynamicPlanet& comet, const TBodyScreenView& view) {
    TCartesian a = comet.systemPosition;
    const double distance = comet.viewVector.Length();
    if (!(a.Length() > 0.0) || !(distance > 0.0)) return std::nullopt;
    // A short step along the tail: the projection of the head and of a point just behind it.
    a.SetLength(distance * 1e-3);
    TCartesian behind;
    TCartesian::Add(behind, comet.viewVector, a);
    FPoint head, tail;
    ProjectDirection(view, comet.viewVector, head);
    ProjectDirection(view, behind, tail);
    const FPoint d{tail.v - head.v, tail.h - head.h};
    // Equal projections mean that the tail points along the line of sight and has no direction on
    // the screen.
    if (!std::isfinite(d.v) || !std::isfinite(d.h) || (d.v == 0.0f && d.h == 0.0f)) return std::nullopt;
    return d;
}

bool CometNameGoesLeft(FPoint tailDirection) { return tailDirection.h > 0.0f; }

int32_t CometHeadFade(int32_t tailSize) {
    // The cube keeps the fade slight for short tails: 10 pixels give 0.125 * 400 = 50, and 20 or
    // more give 400.
    const double f = double(std::clamp(tailSize, 0, kFullTail)) / kFullTail;
    return TruncateToInt32(400.0 * f * f * f);
}

int32_t ClampTailIntensity(int32_t intensity) { return std::clamp(intensity, 0, kStrongestTail); }
