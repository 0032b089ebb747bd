#pragma once
// The search behind dragging the sky: the gaze that brings a grabbed sky direction back
// under the pointer. There is no closed form with the centre offsets of the projection, so
// the gaze is corrected in longitude and latitude again and again, keeping the best trial.
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"

class TProjector;

constexpr int32_t kGrabTrials = 18;

// grabbed is a direction in the gaze's frame; point is in pane coordinates. With
// keepAboveHorizon each trial is held above the horizon limit in force. The gaze changes
// are intermediate (no settled message). Answers the best distance reached in pixels
// (|dh| + |dv|), or a negative value when no trial was made.
double SolveGrabGaze(QDPoint point, const TCartesian& grabbed, TProjector* projector, bool keepAboveHorizon);

// A zoom about a pane point keeps the sky direction under the point where it is. The
// anchor is taken before the scale changes; the gaze is held above the horizon limit only
// when it already lay above it, so that a zoom never lifts the view by itself.
struct TZoomAnchor {
    TCartesian under;             // in the gaze's frame
    bool onSky = false;
    bool gazeWithinLimit = false;
};
TZoomAnchor AnchorZoomAt(TProjector& projector, QDPoint point);
// After the scale changed: the gaze that brings the anchor back under the point, held
// level when asked and allowed. Answers as SolveGrabGaze (negative off the sky).
double KeepAnchorUnderPoint(TProjector& projector, QDPoint point, const TZoomAnchor& anchor, bool keepLevel);
