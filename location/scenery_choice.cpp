/*
 * Gives a planet location its scenery, looked up by name in a catalogue that is installed from
 * outside and not owned here. The choice is made lazily: the first GetScenery call settles it from
 * the body's name unless SetSceneryByName has done so before. The name and drawer queries go
 * through GetScenery, so they too can trigger the choice.
 */
#include "ephemeris/bodies/static_planet.h"
#include "location/location_string_lists.h"
#include "location/planet_location.h"
#include "location/scenery_link.h"

#include <algorithm>

namespace {

constexpr int16_t kDefaultSceneryItem = 8;

TSceneryCatalogue* gCatalogue = nullptr;

}  // namespace

TSceneryCatalogue* GetSceneryCatalogue() { return gCatalogue; }

TSceneryCatalogue* SetSceneryCatalogue(TSceneryCatalogue* catalogue) {
    TSceneryCatalogue* previous = gCatalogue;
    gCatalogue = catalogue;
    return previous;
}

void TPlanetLocation::ChooseDefaultScenery() {
    // Set before the search, so that a null result also counts as chosen and GetScenery does not
    // search again at each call.
    mSceneryChosen = true;
    mScenery = nullptr;
    if (gCatalogue == nullptr) return;
    LStr255 bodyName;
    if (const TStaticPlanet* record = GetStaticRecord()) record->GetName(bodyName);
    if (bodyName.Length() > 0) mScenery = gCatalogue->FindScenery(bodyName);
    // Reached when the body has no name or no scenery of its own.
    if (mScenery == nullptr) mScenery = gCatalogue->FindScenery(LStr255(kSceneryTextsListID, kDefaultSceneryItem));
}

void TPlanetLocation::SetSceneryByName(const LString& name) {
    if (gCatalogue == nullptr || name.Length() == 0) {
        ChooseDefaultScenery();
        return;
    }
    mSceneryChosen = true;
    mScenery = gCatalogue->FindScenery(name);
    if (mScenery == nullptr) ChooseDefaultScenery();
}

TScenery3File* TPlanetLocation::GetScenery() {
    if (!mSceneryChosen) ChooseDefaultScenery();
    return mScenery;
}

void TPlanetLocation::GetSceneryName(LString& out) {
    out.AssignRaw("", 0);
    if (TScenery3File* scenery = GetScenery(); scenery != nullptr && gCatalogue != nullptr) gCatalogue->NameOf(scenery, out);
}

T3DHorizonDrawer* TPlanetLocation::GetSceneryDrawer(bool& isDefault) {
    isDefault = false;
    TScenery3File* scenery = GetScenery();
    if (scenery == nullptr || gCatalogue == nullptr) return nullptr;
    LStr255 name;
    gCatalogue->NameOf(scenery, name);
    const LStr255 defaultName(kSceneryTextsListID, kDefaultSceneryItem);
    // Compares names, not pointers; the length test comes first because std::equal reads
    // name.Length() bytes from both texts.
    isDefault = name.Length() == defaultName.Length() &&
                std::equal(name.TextPtr(), name.TextPtr() + name.Length(), defaultName.TextPtr());
    return gCatalogue->DrawerOf(scenery);
}
