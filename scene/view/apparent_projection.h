#pragma once
// A projection that draws catalogue (J2000) directions where the moving observer sees them,
// and gives back catalogue directions for the points it is asked about: a layer handed it
// draws, clips and picks on the seen sky without knowing of aberration.
#include "foundation/geometry/aberration.h"
#include "scene/view/grid_projection.h"

class TApparentProjection final : public TGridProjection {
public:
    // motion: the observer's over the speed of light in the J2000 frame (StarAberrationMotion);
    // zero passes every direction through untouched.
    TApparentProjection(TGridProjection& inner, const TCartesian& motion);

    bool ProjectFromFrame(int32_t frame, const TCartesian& direction, FPoint& point) override;
    bool UnprojectFPointToFrame(int32_t frame, float x, float y, TCartesian& direction) override;
    bool IsWithinSkyArea(float x, float y) const override { return mInner.IsWithinSkyArea(x, y); }
    FPoint GetScreenCentre() const override { return mInner.GetScreenCentre(); }
    double GetPixelsPerRadian() const override { return mInner.GetPixelsPerRadian(); }
    double GetPixelAngle() const override { return mInner.GetPixelAngle(); }
    FRect GetViewRect() const override { return mInner.GetViewRect(); }

    // A unit catalogue direction as seen, and a seen one back to the catalogue's (the
    // opposite motion undoes the tilt to well under a milliarcsecond).
    void ToSeen(TCartesian& direction) const { mSeen.ApplyToUnit(direction); }
    void ToCatalogue(TCartesian& direction) const { mBack.ApplyToUnit(direction); }

private:
    TGridProjection& mInner;
    TAberration mSeen;
    TAberration mBack;
};
