// The position pipeline every theory shares: the accuracy bookkeeping of UpdatePosition,
// positions relative to the Sun, the observer-relative vector with light time, and the
// small values derived from them.
#include "foundation/values/product_identity.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/geometry/body_lighting.h"
#include "foundation/geometry/aberration.h"
#include "foundation/geometry/clamps.h"
#include "foundation/time/localizer.h"
#include "ephemeris/dynamic/body_situation.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kLightTimeCap = 1.5812507320000002e-05;   // 100 AU
constexpr double kSunRadius = 0.004652472636912;           // AU
constexpr double kRadiusToKilometreFactor = 4487.936119800003;
constexpr double kMaxTailLength = 5.0;
constexpr double kResetAccuracy = 1e25;
}  // namespace

// One AU takes about 499 seconds, or 1.58e-7 of a century. The cap equals the linear value at 100
// AU, so the result does not jump there.
double TDynamicPlanet::LightTimeCenturies(double distance) {
    const TProductIdentity* product = GetProductIdentity(false);
    if (product != nullptr && product->GetEditionLetter() == 't') return 0.0;
    if (distance > 100.0) return kLightTimeCap;
    return distance * 1.581250732e-07;
}

// Marks the position as not yet computed for T. The huge accuracies make any real request look
// finer than what is held, and the stamps of -1 void the screen and view geometry derived from the
// old position.
void TDynamicPlanet::ResetPositionTime(double T) {
    positionTime = T;
    screenStamp = -1;
    geometryStamp = -1;
    achievedAccuracy = kResetAccuracy;
    requestedAccuracy = kResetAccuracy;
    theoryPosition = TSpherical(0.0, 0.0, 0.0);
}

void TDynamicPlanet::InvalidatePositionCaches() {
    orbitTime = kNeverTime;
    velocityTime = kNeverTime;
    orientationTime = kNeverTime;
    ResetPositionTime(kNeverTime);
}

// Walks up to the root and adds each body's relativePosition on the way back, so a call for a moon
// also refreshes the system positions of its ancestors.
void TDynamicPlanet::GetSystemPosition(TCartesian& out, double T, int32_t stamp, double accuracy) {
    if (situation != nullptr && situation->WantsCoarsePositions()) accuracy = kCoarseAccuracy;
    TDynamicPlanet* parent = GetParentBody();
    if (parent != nullptr)
        parent->GetSystemPosition(out, T, stamp, accuracy);
    else
        out.Set(0.0, 0.0, 0.0);
    // The stamp decides about reuse, not T: under the same stamp another T is answered from the
    // held position unless a finer accuracy is asked.
    if (positionStamp != stamp || accuracy < requestedAccuracy) {
        UpdatePosition(accuracy, T);
        positionStamp = stamp;
    }
    TCartesian::Add(out, out, relativePosition);
    systemPosition = out;
    systemDistance = out.Length();
    // The Sun's own place gets a tiny length so that divisions by its distance stay finite. The
    // vector in out is left alone, so its children are not shifted.
    if (GetOwnCode() == kSunCode) {
        systemPosition.z = 1e-9;
        systemDistance = 1e-9;
    }
    sizeFactor = 1.0;
}

void TDynamicPlanet::UpdatePosition(double accuracy, double T) {
    UpdateWithElements(accuracy, T, true);
}

void TDynamicPlanet::UpdatePositionFromElements(double accuracy, double T) {
    UpdateWithElements(accuracy, T, false);
}

void TDynamicPlanet::UpdateWithElements(double accuracy, double T, bool ownTheory) {
    // Reuse needs the same T and a request no finer than the better of the two recorded
    // accuracies. With 1e-4 requested and 1e-6 achieved, a later request for 1e-5 is served
    // without new work.
    if (T == positionTime && !(accuracy < std::min(achievedAccuracy, requestedAccuracy))) return;
    ResetPositionTime(T);
    requestedAccuracy = accuracy;
    // The Galilean moons' theory takes this path; series bodies come here only for their
    // orbital elements.
    if (ownTheory)
        ComputePosition(T);
    else
        TDynamicPlanet::ComputePosition(T);
    // The qualified call runs the base form, which applies orbitMatrix, even in a class that
    // overrides StorePosition.
    TDynamicPlanet::StorePosition();
}

// Works in two passes: a coarse one finds the distance, and a fine one uses that distance for the
// light time. The observer is relative to the parent, as relativePosition is, so the parent's
// large distance never enters the subtraction.
void TDynamicPlanet::UpdateApparentPosition(double accuracy, const TCartesian& observer, double T, int32_t stamp) {
    if (viewStamp == stamp && std::min(achievedAccuracy, requestedAccuracy) <= accuracy) return;
    // The inner call asks for exactly the coarse accuracy, so it cannot recurse again. It sets
    // viewStamp, which is how the rest of this call knows it is the fine pass.
    if (viewStamp != stamp && accuracy < kCoarseAccuracy) UpdateApparentPosition(kCoarseAccuracy, observer, T, stamp);
    double lightTime;
    const bool finePass = viewStamp == stamp;
    if (finePass) {
        // Converts an angle seen by the observer into one seen from the parent. A moon 0.003 AU
        // from its planet, viewed from 4.2 AU, may be computed 1400 times more coarsely for the
        // same apparent error.
        if (theoryPosition.radius > 0.0) accuracy = accuracy * viewDistance / theoryPosition.radius;
        lightTime = LightTimeCenturies(viewDistance);
    } else {
        const double floor = staticBody != nullptr ? staticBody->mLightTimeFloor : 0.0;
        // No distance is known yet in the first pass, so the observer's distance from the parent
        // stands in for it, raised to the static body's floor.
        lightTime = std::max(LightTimeCenturies(observer.Length()), floor);
    }
    TCartesian unused;
    GetSystemPosition(unused, T - lightTime, stamp, accuracy);
    TCartesian::Subtract(viewVector, relativePosition, observer);
    // The light time above came from the coarse pass's distance; the fine pass's own
    // distance gives it exactly, and the body's motion carries it the remaining seconds.
    // An observer at the body's centre keeps the exact zero that is replaced below.
    const double fineDistance = viewVector.Length();
    if (finePass && fineDistance > 0.0 && GetParentBody() != nullptr) {
        // If the coarse distance gave 500 seconds and the fine one 499, the light left one second
        // later than assumed, so the shift is positive and moves the body forward along its orbit.
        const double shift = lightTime - LightTimeCenturies(fineDistance);
        if (shift != 0.0) {
            TCartesian velocity;
            GetElementVelocity(T - lightTime, velocity);
            velocity.Scale(shift);
            TCartesian::Add(viewVector, viewVector, velocity);
        }
    }
    viewDistance = viewVector.Length();
    // Replaces an exact zero, because viewDirection is divided by this distance below.
    if (viewDistance == 0.0) {
        viewVector.z = kMinimumViewDistance;
        viewDistance = viewVector.Length();
    }
    // Must be copied before the aberration is applied; GetApparentVector uses it to place the
    // observer relative to this body.
    astrometricVector = viewVector;
    TCartesian motion;
    if (situation != nullptr && situation->GetObserverMotion(staticBody, motion)) ApplyAberration(motion, viewVector);
    // The tail has to be estimated after systemPosition is refreshed and before GetExtent reads
    // tailLength on the next step.
    if (staticBody != nullptr && staticBody->mBodyType == kBodyTypeComet) tailLength = EstimateTailLength();
    observerInsideExtent = GetExtent() > viewDistance;
    viewDirection = viewVector;
    viewDirection.Scale(1.0 / viewDistance);
    if (localizer != nullptr)
        localizer->ToBaseFrame(kFrameEquatorOfDate, viewDirection, viewDirectionBase);
    else
        viewDirectionBase = viewDirection;
    viewStamp = stamp;
    cachedMagnitude = kMagnitudeNotComputed;
}

void TDynamicPlanet::GetApparentVector(double accuracy, const TCartesian& observer, double T, TCartesian& out) {
    const int32_t stamp = situation != nullptr ? situation->GetChangeCount() : 0;
    TDynamicPlanet* parent = GetParentBody();
    if (GetOwnCode() == kSunCode || parent == nullptr) {
        UpdateApparentPosition(accuracy, observer, T, stamp);
    } else {
        // The parent's geometric place: its aberration is not this body's.
        TCartesian parentVector;
        // Called to refresh the parent's astrometricVector; parentVector itself is not used. The
        // negated astrometric vector is the observer's place relative to the parent.
        parent->GetApparentVector(accuracy, observer, T, parentVector);
        TCartesian fromParent;
        TCartesian::Negated(fromParent, parent->astrometricVector);
        UpdateApparentPosition(accuracy, fromParent, T, stamp);
    }
    out = viewVector;
}

double TDynamicPlanet::GetIlluminatedPercent() {
    return 100.0 * body_lighting::IlluminatedFraction(body_lighting::PhaseCosine(systemPosition, viewVector));
}

// Roughly the sine of the Sun's altitude at the point, plus 0.01, less the Sun's angular radius.
// With the Sun's centre on the horizon at 1 AU it gives 0.01 - 0.00465 = 0.00535, and it reaches
// zero when the Sun stands about 0.3 degrees below.
double TDynamicPlanet::GetSunElevationMeasure(const TCartesian& point) const {
    const TCartesian& B = systemPosition;
    TCartesian v;
    TCartesian::Subtract(v, point, B);
    const double cosTheta = TCartesian::Dot(B, v) / (B.Length() * v.Length());
    return (0.01 - kSunRadius / B.Length()) - cosTheta;
}

double TDynamicPlanet::GetExtent() const {
    const double extent = staticBody != nullptr ? staticBody->mSystemRadius : 0.0;
    if (staticBody != nullptr && staticBody->mBodyType == kBodyTypeComet) return std::max(tailLength, extent);
    return extent;
}

double TDynamicPlanet::EstimateTailLength() const {
    if (staticBody == nullptr) return 0.0;
    // Magnitudes are in hundredths, so a comet of absolute magnitude 13 or fainter has no tail.
    const int32_t n = 1300 - staticBody->GetAbsoluteMagnitude();
    if (n <= 0) return 0.0;
    // A steeper magnitude slope shortens the tail: slope 16 gives k = 0.5 and a quarter of the
    // length, while slopes of 8 or less, above zero, are held at 1.
    double k = 8.0 / staticBody->mMagnitudeSlope;
    ClampDouble(&k, 0.125, 1.0);
    const double length = n * k * k * GetRadius() / systemPosition.Length() * kRadiusToKilometreFactor;
    return length > kMaxTailLength ? kMaxTailLength : length;
}
