/*
 * Ties a body to its static data, its situation and its place in the tree. Messages from the
 * static body enter through ReceiveMessage, and HandleBodyMessage turns them into a change count,
 * cleared caches and a refresh before passing them on to this body's own listeners. The change
 * count is the stamp the position pipeline compares, so raising it makes cached positions and
 * views stale. SetStaticBody keeps the listening in step with the staticBody pointer.
 */
#include "ephemeris/dynamic/dynamic_planet.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "ephemeris/dynamic/planet_path.h"
#include "ephemeris/dynamic/body_situation.h"


TDynamicPlanet::TDynamicPlanet(TStaticPlanet* body, int32_t ownCode, int32_t parentCode, TBodySituation* owner)
    : TFamilyObject(ownCode, parentCode, body != nullptr ? body->GetSerial() : 0), situation(owner) {
    positionTime = -1000000.0;
    orientationTime = -1000000.0;
    SetStaticBody(body);
    // Set after SetStaticBody, which for a non-null body clears the caches and writes other values
    // into both accuracies.
    achievedAccuracy = 999999999999.9;
    requestedAccuracy = 999999999999.9;
    cachedMagnitude = kMagnitudeNotComputed;
    orbitTinted = false;
    tailLength = 0.0;
    sizeFactor = 1.0;
}

TDynamicPlanet::~TDynamicPlanet() {
    // Sent before anything is released, so that listeners can still read this body's trails and
    // links.
    TPlanetMessage message(msg_DynamicBodyDying, this);
    SendToListeners(&message);
    if (situation != nullptr) situation->ForgetRoot(this);
    path.reset();
    localPath.reset();
}

void TDynamicPlanet::ReceiveMessage(TMessage* message) {
    // The static body going away: forget it rather than keep a dangling pointer.
    if (LBroadcaster* dying = DyingBroadcaster(message)) {
        // Cleared without detaching, since the broadcaster is already going away. The cast makes
        // the comparison use the address of the broadcaster part, which can differ from that of
        // the whole object.
        if (staticBody != nullptr && dying == static_cast<LBroadcaster*>(staticBody)) staticBody = nullptr;
        return;
    }
    HandleBodyMessage(message);
}

void TDynamicPlanet::HandleBodyMessage(TMessage* message) {
    switch (message->GetNumber()) {
    case msg_BodyOrbitChanged:
        // An orbit change needs both steps: the new count makes stamped results stale, and the
        // cleared times force the elements and positions to be computed again.
        BumpChangeCount();
        InvalidatePositionCaches();
        BroadcastRefresh(true);
        break;
    case msg_BodyNameChanged:
    case msg_BodyRadiusChanged:
    case msg_BodyMagnitudeChanged:
    case msg_BodyPoleChanged:
    case msg_BodyRotationRateChanged:
    case msg_BodyRotationOffsetChanged:
        BumpChangeCount();
        BroadcastRefresh(true);
        break;
    case msg_BodyOrbitColourChanged:
        // A colour affects no computed value, so the change count stays as it is and a refresh is
        // enough.
        BroadcastRefresh(false);
        break;
    case msg_StaticBodyReplaced:
        if (auto* swap = dynamic_cast<TSwapMessage*>(message)) SetStaticBody(swap->GetReplacement());
        // SetStaticBody has already done these steps for a real replacement, but it returns early
        // for a null one, and then they take effect only here.
        BumpChangeCount();
        InvalidatePositionCaches();
        BroadcastRefresh(false);
        break;
    default:
        break;
    }
    // Reached for every message number, including those the switch does not handle.
    SendToListeners(message);
}

void TDynamicPlanet::SetStaticBody(TStaticPlanet* body) {
    // Detaching comes first, so the body never goes on listening to static data it no longer uses.
    if (staticBody != nullptr) staticBody->DetachListener(this);
    staticBody = body;
    if (staticBody == nullptr) return;
    staticBody->AttachListener(this);
    BumpChangeCount();
    InvalidatePositionCaches();
    BroadcastRefresh(false);
}

void TDynamicPlanet::BumpChangeCount() {
    if (situation != nullptr) situation->IncrementChangeCount();
}

void TDynamicPlanet::BroadcastRefresh(bool full) {
    if (situation != nullptr) situation->BroadcastRefresh(full);
}

// Must be run again when the situation's localizer or planet layer changes, because each body
// keeps its own copies. Without a layer, the handler and options become null rather than keeping
// old pointers.
void TDynamicPlanet::CacheSituationLinks() {
    if (situation != nullptr) {
        localizer = situation->GetLocalizer();
        planetLayer = situation->GetPlanetLayer();
    }
    planetHandler = planetLayer != nullptr ? planetLayer->GetHandler() : nullptr;
    planetOptions = planetLayer != nullptr ? planetLayer->GetPlanetOptions() : nullptr;
    for (TFamilyObject* child : GetChildren())
        if (auto* body = dynamic_cast<TDynamicPlanet*>(child)) body->CacheSituationLinks();
}

TDynamicPlanet* TDynamicPlanet::FindBodyByCode(int32_t code) {
    return dynamic_cast<TDynamicPlanet*>(GetChild(code));
}

// Null for the root or for a parent that is no dynamic body; that null is what ends the climb in
// GetSystemPosition.
void TDynamicPlanet::ParentLinkChanged() { mParentBody = dynamic_cast<TDynamicPlanet*>(GetParent()); }

// Looks at direct children only, and skips those without a static body.
bool TDynamicPlanet::HasChildOfType3() const {
    for (TFamilyObject* child : GetChildren()) {
        auto* body = dynamic_cast<TDynamicPlanet*>(child);
        if (body != nullptr && body->staticBody != nullptr && body->staticBody->mBodyType == kBodyTypeMoon) return true;
    }
    return false;
}

TRGBColor& TDynamicPlanet::GetOrbitColour(TRGBColor& out, bool invert) const {
    out = TRGBColor(65535, 65535, 65535);
    if (staticBody != nullptr && staticBody->GetOrbitColour() != nullptr) out = *staticBody->GetOrbitColour();
    // The tint wins over the static body's colour, and the inversion then applies to whichever was
    // chosen: a tinted red of 0xCCCC becomes 0x3333.
    if (orbitTinted) out = TRGBColor(0xCCCC, 0x9999, 0x6666);
    if (invert) out = TRGBColor(uint16_t(65535 - out.Red()), uint16_t(65535 - out.Green()), uint16_t(65535 - out.Blue()));
    return out;
}

double TDynamicPlanet::GetRadius() const {
    return staticBody != nullptr ? staticBody->GetRadius() : 0.0;
}

// The distance is written even when the answer is false; it then belongs to an earlier view.
bool TDynamicPlanet::GetDistanceAndTest(int32_t changeCount, double& distance) const {
    distance = viewDistance;
    return viewStamp == changeCount;
}
