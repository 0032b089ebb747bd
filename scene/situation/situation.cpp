#include "scene/situation/situation.h"

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "location/location_time.h"
#include "scene/time/master_clock.h"

TSituation::TSituation() : mOwnClock(std::make_unique<TFlowingTime>()) {
    ListenToClock(mOwnClock.get());
    mLocalizer = std::make_unique<TLocalizer>(this);
}

TSituation::~TSituation() {
    // The bodies go first: a dying root asks the situation to forget it.
    mRoot.reset();
    mLocalizer.reset();
    if (mLocation) mLocation->SetSituation(nullptr);
}

void TSituation::ListenToClock(TFlowingTime* clock) {
    if (mCurrentClock != nullptr) mCurrentClock->DetachListener(this);
    mCurrentClock = clock;
    if (mCurrentClock != nullptr) mCurrentClock->AttachListener(this);
}

void TSituation::UseSharedClock(bool on) {
    ListenToClock(on ? GetMasterClock() : mOwnClock.get());
    ++mChangeCount;
    TMessage message(msg_TimeChanged);
    SendToListeners(&message);
}

void TSituation::ReceiveMessage(TMessage* message) {
    if (DyingBroadcaster(message) != nullptr) return;
    const int32_t number = message->GetNumber();
    if (number == msg_TimeChanged || number == msg_LocationChanged) ++mChangeCount;
    SendToListeners(message);
}

void TSituation::SetLocation(std::unique_ptr<TLocation> location) {
    if (mLocation) mLocation->SetSituation(nullptr);
    mLocation = std::move(location);
    if (mLocation) mLocation->SetSituation(this);
    ++mChangeCount;
    TMessage message(msg_LocationChanged);
    SendToListeners(&message);
}

void TSituation::SetRoot(std::unique_ptr<TDynamicPlanet> root) {
    mRoot.reset();
    mRoot = std::move(root);
    if (mRoot) mRoot->CacheSituationLinks();
    ++mChangeCount;
}

void TSituation::ForgetRoot(const TDynamicPlanet* body) {
    if (mRoot.get() == body) (void)mRoot.release();
}

void TSituation::BroadcastRefresh(bool full) {
    TMessage message(full ? msg_SituationFullRefresh : msg_SituationRefresh);
    SendToListeners(&message);
}

TDynamicPlanet* TSituation::FindBodyByCode(int32_t code) {
    if (mRoot == nullptr) return nullptr;
    if (mRoot->GetOwnCode() == code) return mRoot.get();
    return mRoot->FindBodyByCode(code);
}
