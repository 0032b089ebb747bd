/*
 * Supplies the numbers behind animated glides, stepped moves and the lowest gaze near the ground.
 * A glide is planned once by PlanGlide, then moved by AdvanceGlide with a share of the way from
 * GlideFraction until it answers true. The path object carries all progress between frames.
 */
#include "scene/view/view_motion.h"
#include "scene/scene_commands.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kLatitudeNudge = 1e-7;
constexpr double kSameLatitude = 1e-14;
constexpr double kSmallStepShare = 0.2;

}  // namespace

TGlidePath PlanGlide(TSpherical current, const TSpherical& target) {
    TGlidePath path;
    path.target = target;
    path.dLat = target.latitude - current.latitude;
    // AdvanceGlide uses the sign of dLat to tell when the target is passed, so it must not be
    // zero. The nudge changes the path's own copy of the start, giving a dLat of about +1e-7.
    if (std::abs(path.dLat) <= kSameLatitude) {
        current.latitude -= kLatitudeNudge;
        path.dLat = target.latitude - current.latitude;
    }
    double dLon = target.longitude - current.longitude;
    // From 170 to -170 degrees the difference of -340 becomes +20. One correction is enough only
    // while both longitudes lie within the same full turn.
    if (dLon > std::numbers::pi) dLon -= 2.0 * std::numbers::pi;
    else if (dLon < -std::numbers::pi) dLon += 2.0 * std::numbers::pi;
    path.dLon = dLon;
    path.current = current;
    return path;
}

double GlideZoomOutLimit(double angle, double currentScale, double targetScale, double paneScale) {
    const double smaller = std::min(currentScale, targetScale);
    // Scales are pixels per radian: an angle of 0.5 at scales 8000 and 20000 spans 4000 pixels, so
    // 8000 is returned.
    return angle * smaller <= kNearGlidePixels ? smaller : paneScale;
}

double GlideFraction(double speed, double dtSeconds, double distancePixels) {
    // distancePixels is a divisor and must not be zero. At 600 pixels per second, a frame of 0.01
    // s counts as 1/12 s and crosses 50 pixels.
    return speed * std::max(dtSeconds, kShortestFrameSeconds) / distancePixels;
}

bool AdvanceGlide(TGlidePath& path, double fraction) {
    path.current.latitude += path.dLat * fraction;
    path.current.longitude += path.dLon * fraction;
    path.travelled += fraction;
    // The whole way gone ends the glide too, so a path whose latitude cannot pass its target
    // (or one that turned not-a-number) never runs on.
    if (!(path.travelled < 1.0)) return true;
    if (path.dLat > 0.0) return path.current.latitude > path.target.latitude;
    if (path.dLat < 0.0) return path.current.latitude < path.target.latitude;
    return false;
}

TMoveDelta MoveStepDelta(int32_t command, int32_t percent, double horizontalExtent, double verticalExtent,
                         bool control) {
    // The percentage is limited before Ctrl reduces it, so 300 with Ctrl moves 0.4 of the extent.
    // An unknown command leaves both changes at zero.
    const double f = std::clamp(percent / 100.0, 0.0, 2.0);
    TMoveDelta delta;
    switch (command) {
        case cmd_StepUp: delta.dLat = verticalExtent * f; break;
        case cmd_StepDown: delta.dLat = -verticalExtent * f; break;
        case cmd_StepRight: delta.dLon = -horizontalExtent * f; break;
        case cmd_StepLeft: delta.dLon = horizontalExtent * f; break;
        default: break;
    }
    if (control) {
        delta.dLat *= kSmallStepShare;
        delta.dLon *= kSmallStepShare;
    }
    return delta;
}

double ComputeHorizonLimit(const THorizonLimitInput& input) {
    if (input.smallBody) return -std::numbers::pi / 2.0;
    double limit = input.horizonAltitude;
    if (!input.onBody) return limit;
    // The bracket is the bottom of the view at the lowest gaze. With limit -0.2, half view 0.3 and
    // panorama edge -0.4, the raise is 0.1 at elevation 0 and 0.05 at 2000. A negative raise is
    // clamped to 0, so the panorama never lowers the limit.
    double raise = input.panoramaLowerEdge - (limit - input.halfViewWidth);
    const double fade = std::clamp((4000.0 - input.elevation) / 4000.0, 0.0, 1.0);
    raise = std::clamp(raise * fade, 0.0, 0.5);
    return limit + raise;
}
