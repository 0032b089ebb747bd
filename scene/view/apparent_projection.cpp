/*
 * Tilts J2000 directions by the observer's motion before the inner projection, and takes the tilt
 * out again after unprojecting; other frames go straight through.
 */
#include "scene/view/apparent_projection.h"

#include "foundation/geometry/sky_frames.h"

TApparentProjection::TApparentProjection(TGridProjection& inner, const TCartesian& motion)
    : mInner(inner), mSeen(motion), mBack(TCartesian(-motion.x, -motion.y, -motion.z)) {}

bool TApparentProjection::ProjectFromFrame(int32_t frame, const TCartesian& direction, FPoint& point) {
    if (frame != kFrameJ2000 || !mSeen.IsMoving()) return mInner.ProjectFromFrame(frame, direction, point);
    TCartesian seen = direction;
    const double length = seen.Length();
    // The negated test also catches a NaN length, which like zero cannot be normalised.
    if (!(length > 0.0)) return mInner.ProjectFromFrame(frame, direction, point);
    seen.Scale(1.0 / length);
    // ApplyToUnit takes a unit vector, hence the scaling first.
    mSeen.ApplyToUnit(seen);
    return mInner.ProjectFromFrame(frame, seen, point);
}

bool TApparentProjection::UnprojectFPointToFrame(int32_t frame, float x, float y, TCartesian& direction) {
    if (!mInner.UnprojectFPointToFrame(frame, x, y, direction)) return false;
    if (frame == kFrameJ2000) mBack.ApplyToUnit(direction);
    return true;
}
