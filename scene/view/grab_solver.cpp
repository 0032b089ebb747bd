/*
 * Turns a projector's gaze until a given sky direction lies under a given pane point. Both solvers
 * run SearchGaze, which repeatedly reads the direction under the point, shifts the gaze by the
 * error, sets it on the projector and measures the distance that remains. Dragging uses
 * SolveGrabGaze, in whole pixels; a zoom calls AnchorZoomAt, changes the scale, then calls
 * KeepAnchorUnderPoint for the finer search. The projector's own gaze is the working state, so it
 * changes with each trial.
 */
#include "scene/view/grab_solver.h"

#include <cmath>
#include <numbers>

#include "scene/view/projector.h"

namespace {

constexpr double kFarAway = 10000.0;   // 100 x 100 pixels: a trial must do better to count
constexpr double kCloseEnough = 1.0;
constexpr double kSharpEnough = 0.1;   // a zoom about a point must not creep

double WrapPi(double angle) {
    if (angle > std::numbers::pi) return angle - 2.0 * std::numbers::pi;
    if (angle < -std::numbers::pi) return angle + 2.0 * std::numbers::pi;
    return angle;
}

// The search itself. With sharp the distance is measured in fractions of a pixel and the
// search goes on until it is below a tenth; else in whole pixels down to one.
double SearchGaze(QDPoint point, const TCartesian& grabbed, TProjector* projector, bool keepAboveHorizon, bool sharp) {
    if (projector == nullptr) return -1.0;
    TSpherical t;
    t.SetFromCartesian(grabbed);
    const FPoint at{float(point.v), float(point.h)};
    const int32_t frame = projector->GetGazeFrame();
    double bestDistance = kFarAway;
    bool haveBest = false;
    bool tried = false;
    TSpherical best;
    TSpherical last;
    for (int32_t trial = 0; trial < kGrabTrials; ++trial) {
        TCartesian under;
        // Off the sky there is no error to correct. On the first trial this leaves the gaze
        // untouched and the answer is -1.
        if (!projector->UnprojectToBaseFrame(at, under)) break;
        TSpherical s;
        s.SetFromCartesian(under);
        const double dLon = WrapPi(s.longitude - t.longitude);
        const double dLat = s.latitude - t.latitude;
        VPoint north;
        VPoint south;
        projector->ProjectBaseVectorToVPoint(TCartesian(0.0, 0.0, 1.0), north);
        projector->ProjectBaseVectorToVPoint(TCartesian(0.0, 0.0, -1.0), south);
        // Beyond the pole a higher gaze latitude moves the sky the other way.
        const bool beyondPole = (s.latitude > 0.0 && point.v < north.v) || (s.latitude <= 0.0 && point.v > south.v);
        const TSpherical g = projector->GetGaze();
        // The gaze moves against the error: with longitude 1.2 under the point and 1.0 grabbed, it
        // falls by 0.2. For latitude the two reversals cancel, so beyond the pole in a view
        // mirrored top to bottom the correction is the plain one.
        TSpherical next(g.longitude - dLon, beyondPole != projector->IsMirroredTopBottom() ? g.latitude + dLat
                                                                                           : g.latitude - dLat,
                        1.0);
        if (keepAboveHorizon) projector->ConstrainToMinimumAltitude(frame, next);
        projector->SetGazeSpherical(frame, next, false);
        last = next;
        tried = true;
        double d = 0.0;
        if (sharp) {
            FPoint p;
            projector->ProjectBaseVectorToFPoint(grabbed, p);
            d = std::abs(double(p.h) - point.h) + std::abs(double(p.v) - point.v);
        } else {
            VPoint p;
            projector->ProjectBaseVectorToVPoint(grabbed, p);
            d = std::abs(double(p.h) - point.h) + std::abs(double(p.v) - point.v);
        }
        if (d < bestDistance) {
            bestDistance = d;
            best = next;
            haveBest = true;
        }
        if (d <= (sharp ? kSharpEnough : kCloseEnough)) break;
    }
    // A later trial can be worse than an earlier one, so the best gaze is put back unless it was
    // the last one set.
    if (haveBest && (best.longitude != last.longitude || best.latitude != last.latitude))
        projector->SetGazeSpherical(frame, best, false);
    if (!tried) return -1.0;
    return haveBest ? bestDistance : kFarAway;
}

}  // namespace

double SolveGrabGaze(QDPoint point, const TCartesian& grabbed, TProjector* projector, bool keepAboveHorizon) {
    return SearchGaze(point, grabbed, projector, keepAboveHorizon, false);
}

TZoomAnchor AnchorZoomAt(TProjector& projector, QDPoint point) {
    TZoomAnchor anchor;
    anchor.onSky = projector.UnprojectToBaseFrame(FPoint{float(point.v), float(point.h)}, anchor.under);
    TSpherical gaze = projector.GetGaze();
    // Works on a copy of the gaze, so the projector does not move.
    anchor.gazeWithinLimit = !projector.ConstrainToMinimumAltitude(projector.GetGazeFrame(), gaze);
    return anchor;
}

double KeepAnchorUnderPoint(TProjector& projector, QDPoint point, const TZoomAnchor& anchor, bool keepLevel) {
    if (!anchor.onSky) return -1.0;
    return SearchGaze(point, anchor.under, &projector, keepLevel && anchor.gazeWithinLimit, true);
}
