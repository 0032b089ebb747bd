#pragma once
// What the solar-system bodies need of the situation that owns them: its clock and location
// (as their clock owner), its localizer, the change count that stamps every position
// request, the root of its body tree, its planet layer and the refresh broadcasts. The sky
// scene's situation provides it.
#include <cstdint>
#include "foundation/time/clock_owner.h"

class TCartesian;
class TDynamicPlanet;
class TLocalizer;
class TPlanetLayerLinks;
class TInstant;
class TStaticPlanet;

class TBodySituation : public TClockOwner {
public:
    // The situation's clock, for those who move or show it.
    virtual TFlowingTime* GetTime() = 0;
    // The instant every position request reads (null without a clock): the clock's record of
    // its stored day, unless the situation is a view that computes at another instant.
    virtual const TInstant* GetInstant();
    virtual TLocalizer* GetLocalizer() = 0;
    virtual int32_t GetChangeCount() const = 0;
    virtual void IncrementChangeCount() = 0;
    // Called by a dying root: forgets it without deleting it.
    virtual void ForgetRoot(const TDynamicPlanet* body) = 0;
    // The planet layer (not owned), or null while the situation has none.
    virtual TPlanetLayerLinks* GetPlanetLayer() const = 0;
    // 10200 for true, 10199 for false, to the situation's listeners.
    virtual void BroadcastRefresh(bool full) = 0;
    // The observer's motion (over the speed of light, equator of date) that tilts its view
    // of `object` by aberration; false where there is none to apply.
    virtual bool GetObserverMotion(const TStaticPlanet* /*object*/, TCartesian& /*out*/) { return false; }

    // Whether every position asked through this situation is held at the coarse accuracy
    // (3 degrees): a search over many instants that needs no more sets it on its own
    // situation, so that no other situation's requests change.
    bool WantsCoarsePositions() const { return mCoarsePositions; }
    void SetCoarsePositions(bool on) { mCoarsePositions = on; }

private:
    bool mCoarsePositions = false;
};
