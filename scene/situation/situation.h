#pragma once
// The least of a situation that the solar-system bodies need: its clock, location and
// localizer, the change count that stamps every position request, the root of its body
// tree, its planet layer, and the refresh broadcasts. The situation hears its clock and
// its location and passes their messages on to its own listeners; a time or place message
// first raises the change count.
#include <cstdint>
#include <memory>

#include "foundation/messaging/broadcaster.h"
#include "scene/time/clock_owner.h"

class TDynamicPlanet;
class TFlowingTime;
class TLocalizer;
class TLocation;
class TPlanetLayer;

constexpr int32_t msg_SituationRefresh = 10199;
constexpr int32_t msg_SituationFullRefresh = 10200;

class TSituation : public TClockOwner, public LListener, public LBroadcaster {
public:
    // Its own clock (at the clock's default day), a localizer, no location, no bodies.
    TSituation();
    ~TSituation() override;

    // ---- TClockOwner ----
    TFlowingTime* GetCurrentClock() override { return mCurrentClock; }
    TLocation* GetLocation() override { return mLocation.get(); }
    LBroadcaster* GetBroadcaster() override { return this; }
    void UseSharedClock(bool on) override;

    void ReceiveMessage(TMessage* message) override;

    // The time object every position request reads.
    TFlowingTime* GetTime() { return mCurrentClock; }
    TLocalizer* GetLocalizer() override { return mLocalizer.get(); }
    // Takes the location and tells the listeners (9600).
    void SetLocation(std::unique_ptr<TLocation> location);

    int32_t GetChangeCount() const override { return mChangeCount; }
    TDynamicPlanet* FindBodyByCode(int32_t code) override;
    void IncrementChangeCount() { ++mChangeCount; }

    // The root of the body tree; the situation owns it (and through it the whole tree).
    TDynamicPlanet* GetRoot() const { return mRoot.get(); }
    // Deletes the old tree, takes the new one and links every body to the situation's parts.
    void SetRoot(std::unique_ptr<TDynamicPlanet> root);
    // Called by a dying root: forgets it without deleting it.
    void ForgetRoot(const TDynamicPlanet* body);

    // The planet layer (not owned), or null while the situation has none.
    TPlanetLayer* GetPlanetLayer() const { return mPlanetLayer; }
    void SetPlanetLayer(TPlanetLayer* layer) { mPlanetLayer = layer; }

    // 10200 for true, 10199 for false, to the situation's listeners.
    void BroadcastRefresh(bool full);

private:
    void ListenToClock(TFlowingTime* clock);

    std::unique_ptr<TFlowingTime> mOwnClock;
    TFlowingTime* mCurrentClock = nullptr;
    std::unique_ptr<TLocation> mLocation;
    std::unique_ptr<TLocalizer> mLocalizer;
    std::unique_ptr<TDynamicPlanet> mRoot;
    TPlanetLayer* mPlanetLayer = nullptr;
    int32_t mChangeCount = 0;
};
