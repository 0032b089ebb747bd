#pragma once
// The arithmetic of the animated and stepped view changes, apart from any window: the
// glide's path and pace, the zoom-out limit before a long glide, the sizes of the move
// steps and the horizon limit near the ground.
#include <cstdint>

#include "foundation/geometry/vectors.h"

constexpr double kNearGlidePixels = 5000.0;    // nearer targets are reached without zooming out
constexpr double kShortestGlidePixels = 2.0;   // shorter glides just set the gaze
constexpr int32_t kMostAnimationPasses = 200000;
constexpr double kShortestFrameSeconds = 1.0 / 12.0;

// The abort state of an animation, from the keys.
enum class TAbortState : uint8_t { kGoOn = 0, kStop = 1, kSkip = 2 };

// The latitude and longitude differences of a glide from current to target (the shorter
// way round). Equal latitudes nudge the current one down by 1e-7 so that a glide always
// changes its latitude.
struct TGlidePath {
    TSpherical current;
    TSpherical target;
    double dLat = 0.0;
    double dLon = 0.0;
    double travelled = 0.0;   // the share of the way gone so far
};
TGlidePath PlanGlide(TSpherical current, const TSpherical& target);

// The scale a glide first zooms out to: the smaller of the two scales when the target lies
// within 5000 pixels at that scale, else the pane scale.
double GlideZoomOutLimit(double angle, double currentScale, double targetScale, double paneScale);

// One glide frame: the share of the path crossed in dt seconds (at least 1/12 s) at the
// speed (pixels per second) over the distance (pixels).
double GlideFraction(double speed, double dtSeconds, double distancePixels);

// Advances the current position of the path by the fraction; true when it has reached or
// passed the target latitude (the glide's last frame).
bool AdvanceGlide(TGlidePath& path, double fraction);

// The gaze changes of a move step: 6107 up, 6108 down, 6109 right, 6110 left, by the
// percentage (clamped to 0..200) of the field extents; Ctrl takes a fifth of it.
struct TMoveDelta {
    double dLat = 0.0;
    double dLon = 0.0;
};
TMoveDelta MoveStepDelta(int32_t command, int32_t percent, double horizontalExtent, double verticalExtent,
                         bool control);

// The lowest gaze altitude near the ground: the location's horizon altitude, raised so that
// the view does not tilt below the panorama's lower edge; the raise fades out with the
// elevation (none from 4000 up) and is at most half a radian. Small bodies (below 200 km)
// have no limit at all.
struct THorizonLimitInput {
    double horizonAltitude = -1.5707963267948966;
    bool onBody = false;
    bool smallBody = false;
    double panoramaLowerEdge = 0.0;   // radians; 0 without a panorama
    double halfViewWidth = 0.0;       // radians
    double elevation = 0.0;
};
double ComputeHorizonLimit(const THorizonLimitInput& input);
