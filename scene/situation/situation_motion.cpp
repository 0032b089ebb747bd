// The observer's motion for aberration, and the directions it tilts.
#include "scene/situation/apparent_direction.h"

#include "ephemeris/dynamic/observer_motion.h"
#include "foundation/geometry/aberration.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "scene/situation/situation.h"

// Returns false and leaves the output untouched when there is no place, body or clock, or the
// observer is on a spaceship. A motion of exactly zero also returns false, but the output is then
// written.
bool TSituation::GetObserverMotion(const TStaticPlanet* object, TCartesian& out) {
    TPlanetLocation* place = mSurfacePlace;
    TDynamicPlanet* body = place != nullptr ? place->GetBody() : nullptr;
    // A spaceship's own motion is not followed: it sees the sky at rest.
    if (body == nullptr || place->GetKind() == kLocationKindSpaceship || GetTime() == nullptr) return false;
    const double T = GetTime()->GetJulianCenturiesTT();
    TMotionCache& cache = mMotionCache;
    // The cache holds one entry, so calls that alternate between objects work the motion out again
    // each time. A null object is a key of its own, the one StarAberrationMotion uses.
    if (!cache.valid || cache.changeCount != mChangeCount || cache.T != T || cache.object != object) {
        cache.motion = ObserverMotion(body, object, T);
        cache.moving = cache.motion.x != 0.0 || cache.motion.y != 0.0 || cache.motion.z != 0.0;
        cache.changeCount = mChangeCount;
        cache.T = T;
        cache.object = object;
        cache.valid = true;
    }
    out = cache.motion;
    return cache.moving;
}

TCartesian StarAberrationMotion(TSituation* situation) {
    TCartesian motion;
    if (situation == nullptr || !situation->GetObserverMotion(nullptr, motion)) return TCartesian();
    // Without a localizer the motion stays in the frame GetObserverMotion gave it.
    if (TLocalizer* localizer = situation->GetLocalizer()) localizer->ApplyInverse(motion);
    return motion;
}

void ApparentStarDirection(TSituation* situation, TCartesian& direction) {
    ApplyAberration(StarAberrationMotion(situation), direction);
}

// The motion is worked out once, when the projection is made, not for each direction projected.
TApparentProjection SeenProjection(TGridProjection& inner, TSituation* situation) {
    return TApparentProjection(inner, StarAberrationMotion(situation));
}
