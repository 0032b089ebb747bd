/*
 * Makes a user body in the static tree, then its counterpart in each situation's tree, and only
 * then tells the parent's listeners.
 */
#include "solarsystem/editors/new_bodies.h"

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/dynamic/dynamic_body_factory.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"

namespace {

TStaticPlanet* StaticRoot() {
    // Without a planet handler the root comes from the static tree itself.
    return gPlanetHandler != nullptr ? gPlanetHandler->GetPlanetData().GetStaticRoot() : GetStaticTreeRoot();
}

}  // namespace

TStaticPlanet* CreateUserBody(int32_t parentCode, int32_t bodyType, const LString& name) {
    TStaticPlanet* root = StaticRoot();
    // The root is compared by its own code first, since it is not looked up among its children.
    TStaticPlanet* parent = root == nullptr                   ? nullptr
                            : root->GetOwnCode() == parentCode ? root
                                                               : dynamic_cast<TStaticPlanet*>(root->GetChild(parentCode));
    if (parent == nullptr) return nullptr;
    auto* body = new TStaticUserPlanet(parent);
    body->mDeleted = false;
    body->NotifyChanged();
    parent->AddChild(body);
    body->SetName(name);
    body->mBodyType = bodyType;
    if (bodyType == kBodyTypeEarthSatellite) {
        body->SetRadius(kNewSatelliteRadius);
        // Magnitudes grow as bodies get fainter: 400 hundredths added is 4 magnitudes dimmer.
        body->SetAbsoluteMagnitude(int16_t(body->GetAbsoluteMagnitude() + kNewSatelliteDimming));
    }
    // Comes after the name, type and size are set, so the counterparts are made from a finished
    // body.
    CreateDynamicBodies(*body);
    ++parent->mUserChildCount;
    TMessage added(msg_BodyUserChildAdded);
    // Sent last, when the child count and the counterparts are already in place.
    parent->SendToListeners(&added);
    return body;
}

void CreateDynamicBodies(TStaticPlanet& body) {
    for (TSituation* situation : TSituation::GetSituationList()) {
        TDynamicPlanet* parent = situation->GetFamilyChild(body.GetParentCode());
        // Skipping situations that already hold the body makes a repeated call harmless.
        if (parent == nullptr || situation->GetFamilyChild(body.GetOwnCode()) != nullptr) continue;
        std::unique_ptr<TDynamicPlanet> made = NewDynamicBody(&body, situation);
        // The parent's tree takes the child over from here, so the unique_ptr must let go of it.
        TDynamicPlanet* child = made.release();
        parent->AddChild(child);
        child->CacheSituationLinks();
        if (auto* layer = dynamic_cast<TPlanetLayer*>(situation->FindLayer(kPlanetKindId)))
            layer->SetBodyList(situation->CollectBodies());
    }
}
