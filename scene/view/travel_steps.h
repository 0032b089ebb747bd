#pragma once
// The arithmetic of the observer's journeys, apart from any drawing: the accelerating and
// decelerating steps of a cruise through space, the great-circle move over a body and the
// turn of a ship.
#include <cstdint>

#include "foundation/geometry/vectors.h"

// The light year of the journeys (a slightly shorter one than the catalogues').
constexpr double kCruiseAUPerLightYear = 1.0 / 1.581284301127236e-05;
constexpr int32_t kMostCruisePasses = 1000;
constexpr int32_t kMostFlightPasses = 200000;
// One great-circle step at speed 1: π/200 radians.
constexpr double kSurfaceStepRadians = 0.015707963267948967;

// The application's journey preferences.
struct TFlightPreferences {
    bool animation = true;          // journeys fly instead of jumping
    double speed = 1.0;             // larger is faster
    double cruiseAltitude = 1.0;    // of the climb between two places on one body
    bool betweenBodies = false;     // the location dialog flies from one body to another
};
TFlightPreferences& GetFlightPreferences();

// The flight speed factor as the journeys use it: one that is not positive and finite is 1.
double UsableFlightSpeed(double factor);

// The steps of one cruise over a straight distance (AU): they grow with the distance
// travelled in the first half and shrink with the distance left in the second.
class TCruiseStepper {
public:
    TCruiseStepper(double distance, bool nearOrigin, double startStep, double endStep, double speed);
    double Distance() const { return mDistance; }
    double MaxStep() const { return mMaxStep; }
    double FirstStep() const { return mStartStep; }
    // The cruise goes on while more than half the last step is left.
    bool GoesOn(double remaining) const { return mEndStep / 2.0 < remaining; }
    // The step after one that has brought the total to travelled with remaining left.
    double NextStep(double travelled, double remaining) const;

private:
    double mDistance;
    double mMaxStep;
    double mStartStep;
    double mEndStep;
    double mAccel;
};

// The unit axis about which a positive turn moves `from` towards `to` along the shorter
// arc; for opposite points any axis perpendicular to `from`.
TCartesian GreatCircleAxis(const TCartesian& from, const TCartesian& to);
// v turned about the unit axis by the angle.
TCartesian RotateAbout(const TCartesian& v, const TCartesian& axis, double angle);

// Frames of a ship's turn: 24 at speed 1, fewer when faster.
int32_t TurnFrameCount(double speed);
